// Writes the page's converter.js: Emscripten's loader for the module, followed by the
// module's bytes in base64, so that the page needs no second file and no fetch.
// Usage: node embed-module.js MODULE.js OUTPUT.js (MODULE.wasm lies beside MODULE.js)
'use strict';
const fs = require('fs');

const [loaderPath, outputPath] = process.argv.slice(2);
if (!loaderPath || !outputPath) {
  console.error('usage: node embed-module.js MODULE.js OUTPUT.js');
  process.exit(2);
}
const loader = fs.readFileSync(loaderPath, 'utf8');
const wasm = fs.readFileSync(loaderPath.replace(/\.js$/, '.wasm'));
const text =
  '// Made by the build from the project\'s sources: the converter\'s WebAssembly module\n' +
  '// and Emscripten\'s loader for it.\n' +
  loader + '\n' +
  'var displaytoolsModuleBytes = "' + wasm.toString('base64') + '";\n';
fs.writeFileSync(outputPath + '.part', text);
fs.renameSync(outputPath + '.part', outputPath);
