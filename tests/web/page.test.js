// The web page in Debian's Chromium, headless: every test picture gives the text and
// the bytes that displaytools gives for it, from the disk (file://) and from a web
// server, with none of the browser's picture decoders, and the page makes no request
// once it has loaded.
//
// Chromium is driven by its own debugging protocol (Chromium.js), with no package.
//
// Environment (CTest sets it): DISPLAYTOOLS_WEB_PAGE the built page's folder,
// DISPLAYTOOLS_NATIVE a native displaytools, DISPLAYTOOLS_SOURCE_DIR the sources,
// DISPLAYTOOLS_BMPSUITE_DIR the BMP Suite (optional), DISPLAYTOOLS_SCREENSHOTS where the
// screenshots go, DISPLAYTOOLS_CHROMIUM the browser.
'use strict';

const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {Chromium} = require('./Chromium.js');

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};
const pageDir = env('DISPLAYTOOLS_WEB_PAGE');
const native = env('DISPLAYTOOLS_NATIVE');
const sourceDir = env('DISPLAYTOOLS_SOURCE_DIR');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'displaytools-web-'));

// Chromium as a build machine runs it: no sandbox for root, none of its own traffic,
// and its shared memory in /tmp, as a container may have no /dev/shm.
const chromiumArgs = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage', '--hide-scrollbars', '--mute-audio', '--enable-automation',
  '--disable-ipc-flooding-protection', '--disable-popup-blocking'];

function suitePictures() {
  const suite = process.env.DISPLAYTOOLS_BMPSUITE_DIR;
  if (!suite || !fs.existsSync(path.join(suite, 'g'))) return [];
  return ['g', 'q', 'b'].flatMap((folder) => fs.readdirSync(path.join(suite, folder))
      .filter((name) => name.endsWith('.bmp'))
      .sort()
      .map((name) => path.join(suite, folder, name)));
}

const samples = [
  path.join(sourceDir, 'maskcraft/resources/sample-glyph.bmp'),
  path.join(sourceDir, 'panelcast/resources/sun_flower.bmp'),
];
// Every format the module reads besides BMP, decoded by the module as by displaytools
// (tests/web/pictures/make-pictures writes the WebP files).
const formats = [
  ...['pattern.png', 'pattern.gif', 'alpha.png', 'pattern.jpg'].map((name) =>
    path.join(sourceDir, 'tests/displaytools/formats', name)),
  ...['pattern.webp', 'alpha.webp'].map((name) => path.join(sourceDir, 'tests/web/pictures', name)),
];
const [png, gif, alphaPng, jpeg, webp, alphaWebp] = formats;

// Files that no reader takes, that break off or that are too large: each part must fail,
// or read what there is, as on the desktop.
function damagedPictures() {
  const bytes = (file) => fs.readFileSync(file);
  const cut = (file, keep) => bytes(file).subarray(0, keep);
  const glyph = bytes(samples[0]);
  // A logical screen of 65535 x 65535 around the pattern: beyond the limit of pictures.
  const huge = Buffer.from(bytes(gif));
  huge.writeUInt16LE(0xffff, 6);
  huge.writeUInt16LE(0xffff, 8);
  const files = {
    'no-picture.txt': Buffer.from('not a picture at all\n'),
    'empty.png': Buffer.alloc(0),
    'cut.png': cut(png, 60),
    'cut.gif': cut(gif, bytes(gif).length - 200),
    'cut.jpg': cut(jpeg, Math.floor(bytes(jpeg).length / 2)),
    'cut.webp': cut(alphaWebp, 300),
    'huge.gif': huge,
    'animated.webp': bytes(path.join(sourceDir, 'tests/web/pictures/animated.webp')),
    'cut.bmp': glyph.subarray(0, glyph.length - 7),
    'not-a-bmp.bmp': Buffer.from('BM but nothing of a bitmap follows here'),
  };
  return Object.entries(files).map(([name, bytes]) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, bytes);
    return file;
  });
}

// displaytools run in the picture's folder on its bare name, so that its messages
// name the file as the page does.
function displaytools(args, file) {
  return spawnSync(native, [...args, path.basename(file)], {cwd: path.dirname(file)});
}

function expectedMasks(file) {
  const run = displaytools(['masks'], file);
  if (run.status === 0) return {text: run.stdout.toString('latin1')};
  return {error: run.stderr.toString().trim().replace(/^displaytools: /, '')};
}

function expectedRgb565(file) {
  const output = path.join(scratch, 'expected.c');
  fs.rmSync(output, {force: true});
  const run = displaytools(['rgb565', '-o', output], file);
  if (run.status === 0) return {bytes: fs.readFileSync(output)};
  const match = /^displaytools: error (\d+): (.*)$/.exec(run.stderr.toString().trim());
  assert.ok(match, `displaytools' failure for ${file}: ${run.stderr}`);
  return {error: `Run-time error '${match[1]}':\n\n${match[2]}`};
}

// What `displaytools convert` writes to its standard output for these options, or the
// one line of its failure (without the program's name) and its exit status.
function expectedConvert(file, args) {
  const run = displaytools(['convert', ...args], file);
  if (run.status === 0) return {bytes: run.stdout};
  return {error: run.stderr.toString().trim().split('\n')[0].replace(/^displaytools: /, ''),
    status: run.status};
}

// The controls of "Any display" that stand for each option of the command line.
const convertControls = {
  '--preset': 'preset', '--format': 'format', '--channel-order': 'channel-order',
  '--layout': 'layout', '--bit-order': 'bit-order',
  '--byte-order': 'byte-order', '--background': 'background', '--set': 'set',
  '--threshold': 'threshold', '--dither': 'dither', '--rotate': 'rotate', '--flip': 'flip',
  '--values-per-line': 'values-per-line', '--declare': 'declare', '--resize': 'resize',
  '--anchor': 'anchor', '--filter': 'filter', '--frames': 'frames', '--palette': 'palette',
  '--palette-format': 'palette-format', '--invert-plane': 'invert-plane', '--alpha': 'alpha',
  '--compress': 'compress',
};
const convertFlags = {'--invert': 'invert', '--crlf': 'crlf', '--planes': 'planes',
  '--mask': 'mask', '--row-index': 'row-index'};
// The palettes the page names; any other --palette is the file chosen beside them.
const namedPalettes = ['auto', 'bw', 'bwr', 'bwy', 'acep7'];

// Makes the choices of a command line in the page's controls, as a user would, from a
// fresh start (no preset, every default), each followed by its change event.
async function chooseOptions(page, args) {
  const steps = [['preset', '']];
  for (let i = 0; i < args.length; i += 1) {
    const option = args[i];
    if (convertFlags[option]) {
      steps.push([convertFlags[option], true]);
    } else if (option === '--binary') {
      steps.push(['output', 'binary']);
    } else if (option === '--size') {
      const [width, height] = args[++i].split('x');
      steps.push(['width', width], ['height', height]);
    } else if (option === '--background') {
      steps.push(['background', `#${args[++i].toLowerCase()}`]);
    } else if (option === '--palette' && !namedPalettes.includes(args[i + 1])) {
      i += 1;
      steps.push(['palette', '']);
    } else {
      assert.ok(convertControls[option], `no control for ${option}`);
      steps.push([convertControls[option], args[++i]]);
    }
  }
  await page.evaluate(`(() => {
    for (const [name, value] of ${JSON.stringify(steps)}) {
      const element = document.getElementById('convert-' + name);
      if (element.disabled) throw new Error(name + ' is disabled');
      if (typeof value === 'boolean') element.checked = value;
      else element.value = value;
      element.dispatchEvent(new Event('change'));
    }
  })()`);
}

async function loadConvert(page, file, count) {
  await page.setInputFiles('#convert-file', [file]);
  await finished(page, 'convert', count);
}

// The bytes the page offers to download for the options chosen, or its error line.
async function pageConvert(page) {
  const error = await text(page, '#convert-error');
  if (error) return {error};
  return page.offered('#convert-download');
}

function assertConverted(got, want, what) {
  if (want.bytes !== undefined) {
    assert.equal(got.error, undefined, what);
    assert.ok(got.bytes.equals(want.bytes), `${what}: ${got.bytes.length} bytes, ` +
        `displaytools ${want.bytes.length}`);
  } else {
    assert.equal(got.error, want.error, what);
  }
}

// A plain static server for the page's folder, on a port of loopback. It keeps the
// path of every request it gets.
const served = [];
function serve(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css'};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1);
    served.push(name);
    const file = path.join(folder, name || 'index.html');
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let browser;
let server;

before(async () => {
  browser = await Chromium.launch(process.env.DISPLAYTOOLS_CHROMIUM || '/usr/bin/chromium',
      chromiumArgs);
  server = await serve(path.resolve(pageDir));
  fontFiles();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

const fromDisk = () => pathToFileURL(path.join(pageDir, 'index.html')).href;

// The page, loaded and ready, its icon too (which the browser may ask for later than
// the rest); what it requests from then on is recorded afresh.
async function openPage(url, options = {}) {
  const page = await browser.newPage(options);
  await page.goto(url);
  await page.waitFor(`document.body.dataset.ready === 'true'`);
  await page.until(() => page.requests.some((request) => request.endsWith('/favicon.ico')));
  page.requests.length = 0;
  return page;
}

async function finished(page, section, count) {
  await page.waitFor(`Number(document.getElementById('${section}').dataset.finished || 0) >= ${count}`);
}

const value = (page, selector) =>
  page.evaluate(`document.querySelector(${JSON.stringify(selector)}).value`);
const text = (page, selector) =>
  page.evaluate(`document.querySelector(${JSON.stringify(selector)}).textContent`);

async function convertMasks(page, file, count) {
  await page.setInputFiles('#masks-file', [file]);
  await finished(page, 'masks', count);
  return {text: await value(page, '#masks-text'), error: await text(page, '#masks-error')};
}

async function loadRgb565(page, file, count) {
  await page.setInputFiles('#rgb565-file', [file]);
  await finished(page, 'rgb565', count);
  return text(page, '#rgb565-error');
}

// The output the page offers for the picture, or its error.
async function convertRgb565(page, file, count) {
  const error = await loadRgb565(page, file, count);
  if (error) return {error};
  return {bytes: (await page.offered('#rgb565-download')).bytes};
}

// The browser's ways of decoding a picture, taken away before the page starts: the
// module decodes every format, and a call of any of them would be an error of the page.
const withoutBrowserDecoders = `(() => {
  delete window.createImageBitmap;
  delete window.ImageDecoder;
  CanvasRenderingContext2D.prototype.drawImage = () => {
    throw new Error('the page drew a picture through the browser');
  };
})()`;

async function checkEveryPicture(url) {
  const page = await openPage(url, {downloads: 'deny', before: withoutBrowserDecoders});
  const pictures = [...samples, ...formats, ...suitePictures(), ...damagedPictures()];
  let count = 0;
  for (const file of pictures) {
    count += 1;
    const wantMasks = expectedMasks(file);
    const gotMasks = await convertMasks(page, file, count);
    if (wantMasks.text !== undefined) {
      assert.equal(gotMasks.error, '', `masks of ${file}`);
      assert.equal(gotMasks.text + '\n', wantMasks.text, `masks of ${file}`);
    } else {
      assert.equal(gotMasks.error, wantMasks.error, `masks error of ${file}`);
    }
    const wantRgb565 = expectedRgb565(file);
    const gotRgb565 = await convertRgb565(page, file, count);
    if (wantRgb565.bytes !== undefined) {
      assert.equal(gotRgb565.error, undefined, `rgb565 of ${file}`);
      assert.ok(gotRgb565.bytes.equals(wantRgb565.bytes), `rgb565 bytes of ${file}`);
    } else {
      assert.equal(gotRgb565.error, wantRgb565.error, `rgb565 error of ${file}`);
    }
    await loadConvert(page, file, count);
    assertConverted(await pageConvert(page), expectedConvert(file, []), `convert of ${file}`);
  }
  assert.deepEqual(page.errors, []);
  // Downloads are blob: URLs the page made itself; anything else would leave it.
  assert.deepEqual(page.requests.filter((url) => !url.startsWith('blob:')), [],
      'requests after the page had loaded');
  await page.close();
  return pictures.length;
}

test('from the disk, every test picture gives displaytools\' bytes without the browser\'s ' +
    'decoders, and nothing is requested',
    async () => {
      const count = await checkEveryPicture(fromDisk());
      assert.ok(count >= samples.length + formats.length);
    });

test('from a web server, the same, and the server hears of nothing but the page\'s files',
    async () => {
      served.length = 0;
      await checkEveryPicture(`http://127.0.0.1:${server.address().port}/index.html`);
      assert.deepEqual([...new Set(served)].sort(),
          ['converter.js', 'favicon.ico', 'index.html', 'page.css', 'page.js']);
    });

test('the sample gives panelcast\'s file and its empty companion, over any background',
    async () => {
      const page = await openPage(fromDisk());
      const sunflower = samples[1];
      await page.evaluate(`document.getElementById('rgb565-name').value = 'flower.c'`);
      assert.equal(await loadRgb565(page, sunflower, 1), '');
      const output = await page.download('#rgb565-download');
      assert.equal(output.name, 'flower.c');
      assert.equal(output.bytes.length, 164186);
      assert.ok(output.bytes.equals(expectedRgb565(sunflower).bytes));
      const companion = await page.download('#rgb565-companion');
      assert.equal(companion.name, 'flower.c_2');
      assert.equal(companion.bytes.length, 0);
      assert.equal(await text(page, '#rgb565-status'), 'Done');

      // Another background reaches the part of the area the picture leaves free.
      assert.equal(await loadRgb565(page, png, 2), '');
      await page.evaluate(`(() => {
        const input = document.getElementById('rgb565-background');
        input.value = '#123456';
        input.dispatchEvent(new Event('input'));
      })()`);
      const recoloured = await page.download('#rgb565-download');
      const run = spawnSync(native, ['rgb565', '--background', '123456', '-o',
        path.join(scratch, 'background.c'), png]);
      assert.equal(run.status, 0, run.stderr.toString());
      assert.ok(recoloured.bytes.equals(fs.readFileSync(path.join(scratch, 'background.c'))));
      await page.close();
    });

test('every control is labelled, reachable by keyboard, and the page fits a narrow window at 200 %',
    async () => {
      const page = await openPage(fromDisk(), {width: 360, height: 640, deviceScaleFactor: 2});
      const unlabelled = await page.evaluate(`Array.from(
          document.querySelectorAll('input, select, textarea, button, canvas'))
        .filter((control) => (control.labels ? control.labels.length : 0) === 0 &&
          !control.getAttribute('aria-label') && !control.textContent.trim())
        .map((control) => control.id)`);
      assert.deepEqual(unlabelled, []);
      const fits = await page.evaluate(
          'document.documentElement.scrollWidth <= document.documentElement.clientWidth');
      assert.ok(fits, 'the page scrolls sideways in a narrow window');
      // Tab reaches the first file chooser before anything else that takes input, and
      // the space bar opens it.
      await page.press('Tab', 'Tab', 9);
      assert.equal(await page.evaluate('document.activeElement.id'), 'masks-file');
      await page.answerFileChooser([samples[0]], () => page.press(' ', 'Space', 32, ' '));
      await finished(page, 'masks', 1);
      assert.equal(await value(page, '#masks-text') + '\n', expectedMasks(samples[0]).text);
      await page.close();
    });

test('a picture or a font dropped onto a part is taken as a chosen one', async () => {
  const page = await openPage(fromDisk());
  const drop = (section, file) => page.evaluate(`(() => {
    const bytes = Uint8Array.from(atob('${fs.readFileSync(file).toString('base64')}'),
        (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([bytes], ${JSON.stringify(path.basename(file))}));
    const target = document.querySelector('${section}');
    for (const type of ['dragover', 'drop']) {
      target.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true,
        cancelable: true}));
    }
  })()`);
  await drop('#masks', samples[0]);
  await finished(page, 'masks', 1);
  assert.equal(await value(page, '#masks-text') + '\n', expectedMasks(samples[0]).text);
  await drop('#rgb565', png);
  await finished(page, 'rgb565', 1);
  const output = await page.download('#rgb565-download');
  assert.ok(output.bytes.equals(expectedRgb565(png).bytes));
  await drop('#fonts', inFonts('hand.bdf'));
  await finished(page, 'fonts', 1);
  await chooseFontOptions(page, ['--chars', 'AW']);
  const font = await page.download('#fonts-download');
  assert.equal(font.name, 'hand_8.h');
  assert.ok(font.bytes.equals(expectedFont('hand.bdf', ['--chars', 'AW']).bytes));
  await page.close();
});

// Each preset, and formats in each of their layouts and orders, with dithering,
// rotation, flips, scaling and placement and the text's own choices (mono, the default,
// by the options of its own); each as the page writes it, in the table's order and
// without a default, so that a C text's made-by line is the same.
const convertCases = [
  [],
  ['--preset', 'ssd1306'],
  ['--preset', 'xbm'],
  ['--preset', 'rgb565-spi'],
  ['--preset', 'rgb888'],
  ['--preset', 'maskcraft'],
  ['--preset', 'panelcast'],
  ['--preset', 'ssd1306', '--dither', 'floyd-steinberg', '--rotate', '90'],
  ['--layout', 'pages', '--size', '20x13', '--dither', 'atkinson'],
  ['--layout', 'columns', '--bit-order', 'lsb', '--invert', '--rotate', '270'],
  ['--set', 'nonwhite', '--flip', 'h', '--binary'],
  ['--threshold', '60', '--dither', 'ordered', '--values-per-line', '5'],
  ['--format', 'grey2', '--layout', 'pages', '--dither', 'atkinson', '--rotate', '180'],
  ['--format', 'grey4', '--layout', 'columns', '--bit-order', 'lsb', '--dither', 'ordered',
    '--crlf'],
  ['--format', 'grey4', '--layout', 'pages', '--invert', '--binary'],
  ['--format', 'grey8', '--dither', 'floyd-steinberg', '--flip', 'v', '--declare', 'picture'],
  ['--format', 'rgb332', '--layout', 'columns', '--rotate', '90', '--binary'],
  ['--format', 'rgb444', '--byte-order', 'big', '--size', '40x30', '--background', '123456'],
  ['--format', 'rgb565', '--layout', 'columns', '--values-per-line', '9', '--declare', 'icon'],
  ['--format', 'rgb666', '--binary'],
  ['--format', 'argb8888', '--byte-order', 'big', '--flip', 'h', '--crlf'],
  ['--format', 'a1', '--dither', 'atkinson'],
  ['--format', 'a2', '--layout', 'pages', '--invert', '--rotate', '90'],
  ['--format', 'a4', '--layout', 'columns', '--bit-order', 'lsb', '--size', '40x30'],
  ['--format', 'a8', '--binary'],
  ['--format', 'rgb332', '--channel-order', 'bgr'],
  ['--format', 'rgb565', '--channel-order', 'bgr', '--byte-order', 'big', '--binary'],
  ['--format', 'argb8888', '--channel-order', 'bgr', '--layout', 'columns'],
  ['--size', '40x30', '--resize', 'fit', '--anchor', 'center'],
  ['--format', 'rgb565', '--size', '20x50', '--resize', 'fill', '--anchor', 'bottom-right',
    '--filter', 'nearest'],
  ['--preset', 'ssd1306', '--resize', 'fill', '--dither', 'atkinson'],
  ['--preset', 'xbm', '--size', '33x17', '--resize', 'stretch', '--filter', 'nearest',
    '--rotate', '90'],
  ['--format', 'argb8888', '--size', '7x9', '--anchor', 'bottom', '--binary'],
  ['--format', 'a4', '--size', '30x20', '--resize', 'fit', '--anchor', 'center'],
  ['--format', 'index4', '--palette', 'acep7', '--dither', 'floyd-steinberg'],
  ['--format', 'index2', '--palette-format', 'rgb888', '--declare', 'icon'],
  ['--format', 'index8', '--palette', 'bwr', '--layout', 'columns', '--binary'],
  ['--format', 'index1', '--palette', 'bw', '--layout', 'pages', '--dither', 'ordered'],
  ['--preset', 'epd-bwr', '--invert-plane', 'colour', '--declare', 'panel'],
  ['--preset', 'epd-bwy', '--size', '40x30', '--binary'],
  ['--preset', 'acep7', '--dither', 'atkinson'],
  ['--format', 'argb8888', '--alpha', 'keep', '--binary'],
  ['--format', 'argb8888', '--alpha', 'premultiplied', '--declare', 'icon'],
  ['--format', 'rgb565a8', '--byte-order', 'big'],
  ['--format', 'rgb565', '--declare', 'icon', '--mask'],
  ['--format', 'index4', '--palette', 'acep7', '--declare', 'icon', '--mask'],
  // Each scheme, with and without a row index (which a declaration takes).
  ['--compress', 'rle'],
  ['--format', 'rgb565', '--declare', 'icon', '--compress', 'rle', '--row-index'],
  ['--format', 'grey4', '--layout', 'pages', '--binary', '--compress', 'packbits'],
  ['--layout', 'columns', '--declare', 'icon', '--compress', 'packbits', '--row-index'],
  ['--format', 'rgb888', '--byte-order', 'big', '--declare', 'px', '--compress', 'lz4'],
  ['--format', 'rgb565', '--size', '40x30', '--declare', 'px', '--compress', 'lz4',
    '--row-index'],
  ['--format', 'grey8', '--compress', 'auto'],
  ['--format', 'rgb332', '--declare', 'px', '--compress', 'auto', '--row-index'],
  // Each pixel array of several compressed on its own, a palette as it is.
  ['--format', 'index4', '--palette', 'acep7', '--compress', 'rle'],
  ['--format', 'index2', '--palette', 'bwr', '--binary', '--compress', 'packbits'],
  ['--preset', 'epd-bwr', '--declare', 'panel', '--compress', 'lz4', '--row-index'],
  ['--format', 'rgb565', '--declare', 'icon', '--mask', '--compress', 'auto'],
];

test('"Any display" gives displaytools convert\'s bytes for every option set on several pictures',
    async () => {
      const page = await openPage(fromDisk(), {downloads: 'deny'});
      const pictures = [samples[0], samples[1], png, alphaPng, jpeg, alphaWebp];
      let count = 0;
      for (const file of pictures) {
        count += 1;
        await loadConvert(page, file, count);
        for (const args of convertCases) {
          await chooseOptions(page, args);
          const what = `convert ${args.join(' ')} of ${path.basename(file)}`;
          const want = expectedConvert(file, args);
          assert.equal(want.error, undefined, what);
          assertConverted(await pageConvert(page), want, what);
          assert.equal(await text(page, '#convert-command'),
              ['displaytools', 'convert', path.basename(file), ...args].join(' '), what);
        }
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

// An animation's frames, each an array of its own: in one header with their table, as
// plain text and as bytes, one frame and a range; and frames it does not hold, refused in
// the command line's words.
test('"Any display" gives displaytools convert\'s frames of an animation, and its refusal of ' +
    'frames past the last', async () => {
  const page = await openPage(fromDisk(), {downloads: 'deny'});
  const animation = path.join(scratch, 'animated.webp');
  fs.copyFileSync(path.join(sourceDir, 'tests/web/pictures/animated.webp'), animation);
  await loadConvert(page, animation, 1);
  const cases = [
    ['--format', 'rgb565', '--declare', 'anim', '--frames', 'all'],
    ['--format', 'grey4', '--size', '20x13', '--frames', '2'],
    ['--format', 'rgb332', '--rotate', '90', '--binary', '--frames', '1-2'],
  ];
  for (const args of cases) {
    await chooseOptions(page, args);
    const what = `convert ${args.join(' ')}`;
    const want = expectedConvert(animation, args);
    assert.equal(want.error, undefined, what);
    assertConverted(await pageConvert(page), want, what);
  }
  const past = ['--frames', '2-3'];
  await chooseOptions(page, past);
  const refused = expectedConvert(animation, past);
  assert.equal(refused.status, 1);
  assert.equal(await text(page, '#convert-error'), refused.error);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('"Any display" names its download by what it holds, and a wrong choice shows the ' +
    'command line\'s error', async () => {
  const page = await openPage(fromDisk());
  const sunflower = samples[1];
  await loadConvert(page, sunflower, 1);
  const names = [
    [['--preset', 'xbm'], 'sun_flower.xbm'],
    [['--format', 'grey8', '--binary'], 'sun_flower.bin'],
    [['--declare', 'flower'], 'sun_flower.h'],
    [['--preset', 'ssd1306'], 'sun_flower.c'],
  ];
  for (const [args, name] of names) {
    await chooseOptions(page, args);
    const saved = await page.download('#convert-download');
    assert.equal(saved.name, name);
    assert.ok(saved.bytes.equals(expectedConvert(sunflower, args).bytes), name);
  }
  // Usage errors: the one line of the command line, and no output offered. A choice
  // that no longer applies once another is made stays, and is refused as the command
  // line refuses it, whatever the order the two are given in.
  const wrong = [
    ['--format', 'mono', '--threshold', '300'],
    ['--size', '0x10'],
    ['--declare', 'int'],
    ['--invert', '--format', 'rgb565'],
    ['--threshold', '60', '--format', 'grey4'],
    ['--bit-order', 'lsb', '--layout', 'pages'],
    ['--format', 'rgb565', '--byte-order', 'big', '--format', 'mono'],
    ['--format', 'rgb565', '--channel-order', 'bgr', '--format', 'a4'],
    ['--background', '000000', '--format', 'a4'],
    ['--crlf', '--binary'],
    ['--dither', 'atkinson', '--set', 'nonwhite'],
    ['--layout', 'pages', '--format', 'rgb565'],
    ['--preset', 'ssd1306', '--format', 'grey8'],
    ['--resize', 'fit'],
    ['--size', '40x30', '--resize', 'fill', '--filter', 'nearest', '--resize', 'none'],
    ['--format', 'index1', '--palette', 'acep7'],
    ['--format', 'index2', '--binary'],
    ['--format', 'index2', '--palette', 'bw', '--planes'],
    ['--format', 'rgb565', '--declare', 'x', '--mask', '--format', 'a8'],
    ['--format', 'argb8888', '--alpha', 'keep', '--format', 'rgb565'],
    ['--format', 'index2', '--palette', 'bwr', '--format', 'rgb565'],
  ];
  for (const args of wrong) {
    await chooseOptions(page, args);
    const want = expectedConvert(sunflower, args);
    assert.equal(want.status, 2, `${args.join(' ')} is a usage error`);
    assert.equal(await text(page, '#convert-error'), want.error);
    assert.equal(await page.evaluate(`document.getElementById('convert-download').disabled`),
        true);
  }
  await chooseOptions(page, []);
  assert.equal(await text(page, '#convert-error'), '');
  await page.close();
});

// A palette file chosen beside the picture, of each kind the command line reads, gives the
// same bytes as displaytools in the folder of both; a palette the format cannot hold, or a
// file that is none, is refused in the same words.
test('"Any display" reads a palette file as displaytools convert --palette FILE does',
    async () => {
      const page = await openPage(fromDisk(), {downloads: 'deny'});
      const folder = fs.mkdtempSync(path.join(scratch, 'palette-'));
      const picture = path.join(folder, 'sun_flower.bmp');
      fs.copyFileSync(samples[1], picture);
      fs.copyFileSync(png, path.join(folder, 'colours.png'));
      const files = {
        'inks.gpl': 'GIMP Palette\nName: inks\n0 0 0 black\n255 255 255 white\n200 40 40 red\n',
        'greys.txt': '000000\n555555\nAAAAAA\nFFFFFF\n',
        'bwr': 'FF0000\nFFFFFF\n000000\n',
        'broken.txt': '000000\nnot a colour\n',
      };
      for (const [name, content] of Object.entries(files)) {
        fs.writeFileSync(path.join(folder, name), content);
      }
      const cases = [
        ['inks.gpl', ['--format', 'index2', '--palette', 'inks.gpl', '--dither', 'atkinson']],
        ['inks.gpl', ['--format', 'index2', '--palette', 'inks.gpl', '--planes', '--binary']],
        ['greys.txt', ['--format', 'index2', '--palette', 'greys.txt', '--declare', 'icon']],
        ['colours.png', ['--format', 'index8', '--palette', 'colours.png']],
        ['bwr', ['--format', 'index2', '--palette', './bwr']],
        ['inks.gpl', ['--format', 'index1', '--palette', 'inks.gpl']],
        ['broken.txt', ['--format', 'index2', '--palette', 'broken.txt']],
        ['greys.txt', ['--format', 'index2', '--palette', 'greys.txt', '--planes']],
      ];
      let count = 1;
      await loadConvert(page, picture, count);
      for (const [file, args] of cases) {
        count += 1;
        // Emptied first, so that choosing the same file again is a change.
        await page.evaluate(`document.getElementById('convert-palette-file').value = ''`);
        await page.setInputFiles('#convert-palette-file', [path.join(folder, file)]);
        await finished(page, 'convert', count);
        await chooseOptions(page, args);
        const what = `convert ${args.join(' ')}`;
        assertConverted(await pageConvert(page), expectedConvert(picture, args), what);
        assert.equal(await text(page, '#convert-command'),
            ['displaytools', 'convert', 'sun_flower.bmp', ...args].join(' '), what);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('"Any display" takes and refuses the same names for --declare as the command line',
    async () => {
      const page = await openPage(fromDisk(), {downloads: 'deny'});
      const sunflower = samples[1];
      await loadConvert(page, sunflower, 1);
      const names = ['logo', 'Logo_2', 'int', 'static', '9lives', '_hidden', 'a__b', 'main',
        'uint8_t', 'INT8_MAX', 'size_t', 'sonne-1', 'größe', 'with space'];
      for (const name of names) {
        await chooseOptions(page, ['--declare', name]);
        const want = expectedConvert(sunflower, ['--declare', name]);
        assert.equal(await text(page, '#convert-error'), want.error ?? '', name);
      }
      await page.close();
    });

// Each control is enabled where the command line takes its option after the choices
// made, with a value of its own, and disabled where it refuses it: the page and the
// command line have their rules from the same table.
test('"Any display" enables a control where the command line takes its option', async () => {
  const page = await openPage(fromDisk(), {downloads: 'deny'});
  const sunflower = samples[1];
  await loadConvert(page, sunflower, 1);
  // Each value applies wherever its option does (--anchor top-left, --compress none): a
  // choice with a rule of its own is disabled in its select, not the control.
  const own = {
    '--channel-order': 'bgr', '--bit-order': 'lsb', '--byte-order': 'big', '--background': '102030',
    '--set': 'nonwhite', '--threshold': '90', '--invert': null, '--dither': 'ordered',
    '--values-per-line': '3', '--crlf': null, '--declare': 'name', '--anchor': 'top-left',
    '--filter': 'nearest', '--frames': '1', '--palette': 'bwr', '--palette-format': 'rgb888',
    '--alpha': 'keep', '--mask': null, '--compress': 'none', '--row-index': null,
  };
  const states = [[], ['--format', 'rgb565'], ['--format', 'a4', '--layout', 'pages'],
    ['--format', 'grey2', '--binary'], ['--preset', 'xbm'], ['--size', '40x30', '--resize', 'fill'],
    ['--preset', 'panelcast'], ['--format', 'index2'], ['--format', 'argb8888'],
    ['--format', 'rgb565', '--declare', 'x']];
  for (const state of states) {
    await chooseOptions(page, state);
    for (const [option, value] of Object.entries(own)) {
      const element = option === '--background' ? 'background' : convertControls[option] ||
          convertFlags[option];
      const enabled = !(await page.evaluate(
          `document.getElementById('convert-${element}').disabled`));
      const run = displaytools(['convert', ...state, option, ...(value === null ? [] : [value])],
          sunflower);
      assert.equal(enabled, run.status === 0, `${option} after ${state.join(' ')}: ` +
          run.stderr.toString().trim());
    }
  }
  // A choice of its own rule: enabled in its select where the command line takes it.
  for (const [state, option, value] of [[['--format', 'index2'], '--compress', 'rle'],
    [['--format', 'rgb565'], '--compress', 'rle'], [['--format', 'rgb565a8'], '--compress', 'lz4'],
    [['--preset', 'epd-bwr', '--binary'], '--compress', 'rle'], [[], '--anchor', 'center'],
    [['--size', '40x30'], '--anchor', 'center']]) {
    await chooseOptions(page, state);
    const enabled = !(await page.evaluate(`document.getElementById(` +
        `'convert-${convertControls[option]}').querySelector('option[value="${value}"]').disabled`));
    const run = displaytools(['convert', ...state, option, value], sunflower);
    assert.equal(enabled, run.status === 0, `${option} ${value} after ${state.join(' ')}`);
  }
  await page.close();
});

// The pixels of a canvas, or of a PNG file decoded by the browser, as base64 RGBA.
const canvasPixels = (canvas) => `(() => {
  const source = ${canvas};
  const data = source.getContext('2d').getImageData(0, 0, source.width, source.height).data;
  let binary = '';
  for (let i = 0; i < data.length; i += 0x8000) {
    binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
  }
  return {width: source.width, height: source.height, rgba: btoa(binary)};
})()`;

// The options that tell how the bytes hold the pixels, which show reads them by.
function bytesOptions(args) {
  const kept = ['--format', '--channel-order', '--layout', '--bit-order', '--byte-order',
    '--palette', '--palette-format', '--alpha', '--invert-plane'];
  return args.flatMap((arg, i) => (kept.includes(arg) ? [arg, args[i + 1]] :
    ['--invert', '--planes'].includes(arg) ? [arg] : []));
}

async function pngPixels(page, file) {
  return page.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob('${fs.readFileSync(file).toString('base64')}'),
        (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    return ${canvasPixels('canvas')};
  })()`);
}

test('"Any display" previews the area as displaytools show draws the text', async () => {
  const page = await openPage(fromDisk(), {downloads: 'deny'});
  const cases = [
    [samples[1], ['--format', 'grey2', '--layout', 'pages', '--size', '70x50', '--dither',
      'atkinson', '--rotate', '90']],
    [alphaPng, ['--format', 'rgb332', '--layout', 'columns', '--flip', 'v']],
    [samples[0], ['--format', 'mono', '--invert', '--dither', 'ordered']],
    [alphaPng, ['--format', 'a4', '--layout', 'columns', '--size', '60x50']],
    [alphaWebp, ['--format', 'rgb565', '--channel-order', 'bgr', '--flip', 'h']],
    [alphaPng, ['--format', 'grey4', '--size', '50x70', '--resize', 'fit', '--anchor', 'center']],
    [alphaWebp, ['--format', 'a2', '--size', '40x40', '--resize', 'fill', '--anchor', 'bottom']],
    [alphaPng, ['--format', 'index4', '--palette', 'acep7', '--dither', 'atkinson']],
    [samples[1], ['--format', 'index2', '--palette', 'bwr', '--planes']],
    [alphaPng, ['--format', 'rgb565a8']],
    [alphaWebp, ['--format', 'argb8888', '--alpha', 'premultiplied']],
  ];
  let count = 0;
  for (const [file, args] of cases) {
    count += 1;
    await loadConvert(page, file, count);
    await chooseOptions(page, args);
    const textFile = path.join(scratch, 'preview.c');
    fs.writeFileSync(textFile, (await pageConvert(page)).bytes);
    const png = path.join(scratch, 'preview.png');
    const size = ['--size', `${await page.evaluate(
        `(() => { const c = document.getElementById('convert-area'); ` +
        `return c.width + 'x' + c.height; })()`)}`];
    const run = spawnSync(native, ['show', ...bytesOptions(args), ...size, textFile, '-o', png]);
    assert.equal(run.status, 0, run.stderr.toString());
    const shown = await page.evaluate(canvasPixels(`document.getElementById('convert-area')`));
    assert.deepEqual(shown, await pngPixels(page, png), `preview of ${args.join(' ')}`);
  }
  await page.close();
});

test('the row masks\' preview is the picture as displaytools reads it, whatever its format',
    async () => {
      const page = await openPage(fromDisk());
      // The pattern pictures are 48 x 40 and opaque; the preview shows 62 x 62 at most.
      const [width, height] = [48, 40];
      let count = 0;
      for (const file of [jpeg, webp]) {
        count += 1;
        assert.equal((await convertMasks(page, file, count)).error, '');
        const shown = await page.evaluate(canvasPixels(`document.getElementById('masks-preview')`));
        const rgba = Buffer.from(shown.rgba, 'base64');
        // The picture's own pixels, R, G and B a byte each, row after row.
        const rgb = expectedConvert(file, ['--format', 'rgb888', '--byte-order', 'big',
          '--binary']).bytes;
        assert.equal(rgb.length, width * height * 3);
        const want = Buffer.alloc(shown.width * shown.height * 4);
        for (let y = 0; y < height; y += 1) {
          for (let x = 0; x < width; x += 1) {
            rgb.copy(want, (y * shown.width + x) * 4, (y * width + x) * 3, (y * width + x + 1) * 3);
            want[(y * shown.width + x) * 4 + 3] = 255;
          }
        }
        assert.ok(rgba.equals(want), `preview of ${path.basename(file)}`);
      }
      await page.close();
    });

// Fonts: the project's test fonts (tests/font/hand.bdf, its PCF and OTB, and the Blocks
// fonts that tests/font/make-fonts writes) and Debian's DejaVu Sans, copied into one folder
// with the texts of characters, so that displaytools runs there on their bare names, as the
// page names them.
const fontFolder = path.join(scratch, 'fonts');
function fontFiles() {
  fs.mkdirSync(fontFolder, {recursive: true});
  const madeFonts = env('DISPLAYTOOLS_MADE_FONTS_DIR');
  const sources = [
    ...['hand.bdf', 'hand.pcf.gz', 'hand.otb'].map((name) => path.join(sourceDir, 'tests/font', name)),
    ...['ttf', 'otf', 'woff', 'woff2', 'ttc'].map((kind) => path.join(madeFonts, `blocks.${kind}`)),
    path.join(env('DISPLAYTOOLS_SYSTEM_FONTS_DIR'), 'truetype/dejavu/DejaVuSans.ttf'),
  ];
  for (const source of sources) fs.copyFileSync(source, path.join(fontFolder, path.basename(source)));
  fs.writeFileSync(path.join(fontFolder, 'chars.txt'), 'Héllo°\n');
  fs.writeFileSync(path.join(fontFolder, 'latin1.txt'), Buffer.from('caf\xe9\n', 'latin1'));
  fs.writeFileSync(path.join(fontFolder, 'notes.txt'), 'not a font\n');
}
const inFonts = (name) => path.join(fontFolder, name);

// What `displaytools font` writes for these options, or its one line of failure and its
// exit status.
function expectedFont(name, args) {
  const run = spawnSync(native, ['font', name, ...args], {cwd: fontFolder});
  if (run.status === 0) return {bytes: run.stdout};
  return {error: run.stderr.toString().trim().split('\n')[0].replace(/^displaytools: /, ''),
    status: run.status};
}

// The controls of the Fonts part that stand for each option of the command line.
const fontControls = {
  '--dpi': 'dpi', '--chars': 'chars', '--range': 'range', '--missing': 'missing',
  '--preset': 'preset', '--format': 'format', '--box': 'box', '--layout': 'layout',
  '--bit-order': 'bit-order', '--hinting': 'hinting', '--values-per-line': 'values-per-line',
  '--face': 'face', '--compress': 'compress',
};
const fontFlags = {'--kerning': 'kerning', '--crlf': 'crlf', '--row-index': 'row-index'};

// Makes the choices of a command line in the Fonts part's controls, as a user would,
// from every control's default: each followed by its change event, a text of characters
// chosen in its file input.
async function chooseFontOptions(page, args) {
  const size = args.includes('--size') ? args[args.indexOf('--size') + 1] : '';
  const steps = [['unit', size.endsWith('pt') ? 'pt' : 'px'], ['size', size.replace(/(px|pt)$/, '')]];
  let charsFile = null;
  for (let i = 0; i < args.length; i += 1) {
    const option = args[i];
    if (fontFlags[option]) {
      steps.push([fontFlags[option], true]);
    } else if (option === '--binary') {
      steps.push(['output', 'binary']);
    } else if (option === '--size') {
      i += 1;
    } else if (option === '--mono') {
      const [rendering, threshold] = args[++i].split(':');
      steps.push(['mono', rendering], ...(threshold ? [['threshold', threshold]] : []));
    } else if (option === '--declare' || option === '--header') {
      steps.push(['name-as', option.slice(2)], ['name', args[++i]]);
    } else if (option === '--chars-file') {
      charsFile = args[++i];
    } else {
      assert.ok(fontControls[option], `no control for ${option}`);
      steps.push([fontControls[option], args[++i]]);
    }
  }
  await page.evaluate(`(() => {
    const part = document.getElementById('fonts');
    for (const element of part.querySelectorAll('.options input, .options select, .more input, .more select')) {
      if (element.type === 'file') continue;
      if (element.type === 'checkbox') element.checked = element.defaultChecked;
      else if (element.tagName === 'SELECT') {
        element.selectedIndex = Math.max(0, Array.from(element.options).findIndex((o) => o.defaultSelected));
      } else element.value = element.defaultValue;
    }
    document.getElementById('fonts-preset').dispatchEvent(new Event('change'));
    if (!document.getElementById('fonts-chars-file-clear').disabled) {
      document.getElementById('fonts-chars-file-clear').click();
    }
    for (const [name, value] of ${JSON.stringify(steps)}) {
      const element = document.getElementById('fonts-' + name);
      if (element.disabled) throw new Error(name + ' is disabled');
      if (typeof value === 'boolean') element.checked = value;
      else element.value = value;
      element.dispatchEvent(new Event('change'));
    }
  })()`);
  if (charsFile) {
    const count = Number(await page.evaluate(`document.getElementById('fonts').dataset.finished`));
    await page.setInputFiles('#fonts-chars-file', [inFonts(charsFile)]);
    await finished(page, 'fonts', count + 1);
  }
}

async function loadFont(page, name) {
  const count = Number(await page.evaluate(`document.getElementById('fonts').dataset.finished || 0`));
  await page.setInputFiles('#fonts-file', [inFonts(name)]);
  await finished(page, 'fonts', count + 1);
}

// The bytes the Fonts part offers to download, or its error line.
async function pageFont(page) {
  const error = await text(page, '#fonts-error');
  if (error) return {error};
  return page.offered('#fonts-download');
}

// The words of the command line that the page shows, as a POSIX shell splits them.
function shownWords(line) {
  const words = [];
  for (const [, bare, quoted] of line.matchAll(/([^\s']+)|'((?:[^']|'\\'')*)'/g)) {
    words.push(bare ?? quoted.replace(/'\\''/g, '\''));
  }
  return words;
}

// The browser's ways of reading a font, taken away before the page starts: the module
// reads every font, and a call of either would be an error of the page.
const withoutBrowserFonts = `(() => {
  delete window.FontFace;
  Object.defineProperty(Document.prototype, 'fonts', {get() {
    throw new Error('the page asked the browser for its fonts');
  }});
})()`;

// Each font with option sets: every output (the glyph set as text and bytes, gfx, u8g2,
// vlw), each format, layout and bit order, the cell box, sizes in points, kerning,
// hinting, mono rendering, missing characters left out, faces, texts of characters. Each
// in the order the page writes them, the preset first, so that a C text's made-by line
// is the same.
const fontCases = [
  ['hand.bdf', ['--chars', ' .AWj']],
  ['hand.bdf', ['--missing', 'skip', '--format', 'grey4', '--header', 'hand_font']],
  ['hand.bdf', ['--preset', 'gfx', '--missing', 'skip']],
  ['hand.bdf', ['--preset', 'u8g2', '--chars', 'AW.', '--declare', 'hand']],
  ['hand.bdf', ['--preset', 'vlw', '--missing', 'skip']],
  ['hand.bdf', ['--chars', 'A. ', '--box', 'cell', '--layout', 'pages']],
  ['hand.pcf.gz', ['--missing', 'skip', '--layout', 'columns', '--bit-order', 'lsb', '--binary']],
  ['hand.otb', ['--chars', 'AWj', '--format', 'grey2', '--values-per-line', '5', '--crlf']],
  ['blocks.ttf', ['--size', '10', '--range', '0x20,0x41,0x67,0xB0,0x1F600', '--kerning']],
  ['blocks.otf', ['--size', '20', '--missing', 'skip', '--format', 'grey4', '--box', 'cell',
    '--layout', 'pages']],
  ['blocks.woff', ['--preset', 'gfx', '--size', '8pt', '--dpi', '90', '--chars', 'Ag °']],
  ['blocks.woff2', ['--preset', 'vlw', '--size', '10', '--chars', 'Ag°']],
  ['blocks.ttc', ['--preset', 'u8g2', '--face', '1', '--size', '10', '--chars', 'A g']],
  ['DejaVuSans.ttf', ['--size', '16', '--format', 'grey4', '--header', 'dejavu16']],
  ['DejaVuSans.ttf', ['--preset', 'gfx', '--size', '12pt', '--declare', 'DejaVu12pt']],
  ['DejaVuSans.ttf', ['--preset', 'u8g2', '--size', '14', '--chars-file', 'chars.txt']],
  ['DejaVuSans.ttf', ['--preset', 'vlw', '--size', '20', '--range', '0x20-0x7E,0xB0']],
  ['DejaVuSans.ttf', ['--size', '16', '--format', 'grey2', '--layout', 'columns', '--kerning',
    '--binary']],
  ['DejaVuSans.ttf', ['--size', '11', '--chars', '0123456789:', '--box', 'cell', '--layout',
    'pages', '--hinting', 'light']],
  ['DejaVuSans.ttf', ['--size', '13', '--chars', 'Aé€一', '--missing', 'skip', '--mono',
    'threshold:100', '--hinting', 'none']],
  // Each scheme over the bitmaps, whole and a glyph at a time.
  ['hand.bdf', ['--missing', 'skip', '--compress', 'rle']],
  ['hand.bdf', ['--missing', 'skip', '--compress', 'rle', '--row-index']],
  ['hand.otb', ['--chars', 'AWj', '--format', 'grey2', '--compress', 'packbits', '--crlf']],
  ['hand.otb', ['--chars', 'AWj', '--declare', 'hand', '--compress', 'packbits', '--row-index']],
  ['DejaVuSans.ttf', ['--size', '16', '--format', 'grey4', '--header', 'dejavu16', '--compress',
    'lz4']],
  ['DejaVuSans.ttf', ['--size', '12', '--format', 'grey4', '--compress', 'lz4', '--row-index',
    '--values-per-line', '12']],
  ['DejaVuSans.ttf', ['--size', '14', '--layout', 'pages', '--compress', 'auto']],
  ['DejaVuSans.ttf', ['--size', '14', '--chars', '0123456789', '--compress', 'auto',
    '--row-index']],
];

test('"Fonts" gives displaytools font\'s bytes for every font and option set, reading ' +
    'no font through the browser, and nothing is requested', async () => {
  const page = await openPage(fromDisk(), {downloads: 'deny', before: withoutBrowserFonts});
  let loaded = null;
  for (const [name, args] of fontCases) {
    if (name !== loaded) await loadFont(page, name);
    loaded = name;
    await chooseFontOptions(page, args);
    const what = `font ${name} ${args.join(' ')}`;
    const want = expectedFont(name, args);
    assert.equal(want.error, undefined, what);
    assertConverted(await pageFont(page), want, what);
    // The page shows the command line it stands for, which its C texts' made-by line holds.
    assert.deepEqual(shownWords(await text(page, '#fonts-command')),
        ['displaytools', 'font', name, ...args], what);
  }
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.requests.filter((url) => !url.startsWith('blob:')), [],
      'requests after the page had loaded');
  await page.close();
});

test('"Fonts" tells what the font holds as --info does, and each failure in the command ' +
    'line\'s line, with no download', async () => {
  const page = await openPage(fromDisk(), {downloads: 'deny'});
  const infos = [['hand.bdf', []], ['blocks.ttc', ['--face', '1']], ['DejaVuSans.ttf', []]];
  for (const [name, args] of infos) {
    await loadFont(page, name);
    await chooseFontOptions(page, args);
    const shown = await page.evaluate(`Array.from(
        document.querySelectorAll('#fonts-info dt'), (term) =>
          term.textContent + ': ' + term.nextElementSibling.textContent + '\\n').join('')`);
    const run = spawnSync(native, ['font', name, '--info', ...args], {cwd: fontFolder});
    assert.equal(run.status, 0, run.stderr.toString());
    assert.equal(shown, run.stdout.toString(), `--info of ${name} ${args.join(' ')}`);
  }
  // A character the font lacks, a size or a face it does not have, no size for a scalable
  // font, a file that is no font, a glyph outside its cell, a field a preset cannot hold,
  // a text of characters that is not UTF-8, and usage errors.
  const failures = [
    ['hand.bdf', []],
    ['hand.bdf', ['--chars', 'AB°']],
    ['hand.bdf', ['--size', '10']],
    ['hand.bdf', ['--box', 'cell', '--chars', 'W']],
    ['hand.bdf', ['--size', '600']],
    ['blocks.ttf', []],
    ['blocks.ttf', ['--size', '10', '--preset', 'vlw', '--chars', '😀']],
    ['blocks.ttc', ['--size', '10', '--face', '5']],
    ['DejaVuSans.ttf', ['--size', '16', '--declare', 'int']],
    ['DejaVuSans.ttf', ['--size', '16', '--chars-file', 'latin1.txt']],
    ['notes.txt', []],
  ];
  let loaded = null;
  for (const [name, args] of failures) {
    if (name !== loaded) await loadFont(page, name);
    loaded = name;
    await chooseFontOptions(page, args);
    const want = expectedFont(name, args);
    assert.ok(want.status, `${name} ${args.join(' ')} fails`);
    assert.equal(await text(page, '#fonts-error'), want.error);
    assert.equal(await page.evaluate(`document.getElementById('fonts-download').disabled`), true);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The sample text in fonts of each kind and outputs of each bit depth. show reads the
// glyph set's text and bytes and the GFXfont: its drawing of the page's output is the
// reference. It reads no u8g2 or vlw structure, whose samples are held to its drawing of
// the glyph set those are written from: gfx's for u8g2 (both mono ink boxes), grey8's for
// vlw (8-bit ink boxes).
const sampleCases = [
  ['hand.bdf', ['--chars', ' .AWj'], 'AW.j\nj.WA'],
  ['blocks.ttf', ['--size', '10', '--range', '0x20,0x41,0x67,0xB0', '--format', 'grey4',
    '--kerning'], 'Ag A°g'],
  ['DejaVuSans.ttf', ['--size', '16', '--format', 'grey2', '--layout', 'pages', '--binary'],
    'Hello, world 0123'],
  ['DejaVuSans.ttf', ['--preset', 'gfx', '--size', '12pt'], 'Hello, world 0123'],
  ['DejaVuSans.ttf', ['--preset', 'u8g2', '--size', '14'], 'Hello, world 0123',
    ['--preset', 'gfx', '--size', '14']],
  ['DejaVuSans.ttf', ['--preset', 'vlw', '--size', '20'], 'Hello,\nworld 0123',
    ['--size', '20', '--format', 'grey8']],
];

test('"Fonts" draws the sample text as displaytools show draws it of the output, at a zoom',
    async () => {
      const page = await openPage(fromDisk(), {downloads: 'deny'});
      let loaded = null;
      for (const [name, args, sample, shownArgs = args] of sampleCases) {
        if (name !== loaded) await loadFont(page, name);
        loaded = name;
        await chooseFontOptions(page, args);
        await page.evaluate(`(() => {
          const box = document.getElementById('fonts-sample-text');
          box.value = ${JSON.stringify(sample)};
          box.dispatchEvent(new Event('input'));
          const zoom = document.getElementById('fonts-zoom');
          zoom.value = '3';
          zoom.dispatchEvent(new Event('change'));
        })()`);
        const what = `the sample "${sample}" of ${name} ${args.join(' ')}`;
        assert.equal(await text(page, '#fonts-sample-note'), '', what);
        const output = path.join(scratch, 'sample-output');
        const want = expectedFont(name, shownArgs);
        assert.equal(want.error, undefined, what);
        fs.writeFileSync(output, want.bytes);
        const png = path.join(scratch, 'sample.png');
        const run = spawnSync(native, ['show', output, '--text', sample, '-o', png]);
        assert.equal(run.status, 0, run.stderr.toString());
        const shown = await page.evaluate(canvasPixels(`document.getElementById('fonts-sample')`));
        assert.deepEqual(shown, await pngPixels(page, png), what);
        assert.equal(await page.evaluate(`document.getElementById('fonts-sample').style.width`),
            `${shown.width * 3}px`);
      }
      // A character the output lacks is named, and nothing drawn.
      await chooseFontOptions(page, ['--size', '16', '--chars', 'Helo']);
      await page.evaluate(`(() => {
        const box = document.getElementById('fonts-sample-text');
        box.value = 'Hello, world';
        box.dispatchEvent(new Event('input'));
      })()`);
      assert.equal(await text(page, '#fonts-sample-note'),
          'The output has no glyph of U+002C \',\'.');
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('"Fonts" names its download by the output\'s names and what it holds', async () => {
  const page = await openPage(fromDisk());
  await loadFont(page, 'DejaVuSans.ttf');
  const names = [
    [['--size', '16'], 'DejaVuSans_16.h'],
    [['--preset', 'u8g2', '--size', '16'], 'DejaVuSans_16.c'],
    [['--size', '12pt', '--header', 'ui'], 'ui.h'],
    [['--size', '12', '--binary'], 'DejaVuSans_12.bin'],
    [['--preset', 'gfx', '--size', '20'], 'DejaVuSans_20.h'],
    [['--preset', 'vlw', '--size', '20'], 'DejaVuSans_20.vlw'],
  ];
  for (const [args, name] of names) {
    await chooseFontOptions(page, args);
    const saved = await page.download('#fonts-download');
    assert.equal(saved.name, name);
    assert.ok(saved.bytes.equals(expectedFont('DejaVuSans.ttf', args).bytes), name);
  }
  await page.close();
});

test('screenshots of the four parts after a conversion, for the docs', async () => {
  const folder = process.env.DISPLAYTOOLS_SCREENSHOTS || scratch;
  fs.mkdirSync(folder, {recursive: true});
  const page = await openPage(fromDisk(), {width: 900, height: 900});
  await convertMasks(page, samples[0], 1);
  await loadRgb565(page, samples[1], 1);
  await loadConvert(page, samples[1], 1);
  await chooseOptions(page, ['--preset', 'ssd1306', '--dither', 'atkinson', '--resize', 'fit',
    '--anchor', 'center']);
  await page.screenshot('#masks', path.join(folder, 'web-masks.png'));
  await page.screenshot('#rgb565', path.join(folder, 'web-rgb565.png'));
  await page.screenshot('#convert', path.join(folder, 'web-convert.png'));
  await loadFont(page, 'DejaVuSans.ttf');
  await chooseFontOptions(page, ['--size', '16', '--format', 'grey4', '--header', 'dejavu16']);
  await page.screenshot('#fonts', path.join(folder, 'web-fonts.png'));
  assert.ok(fs.statSync(path.join(folder, 'web-rgb565.png')).size > 0);
  await page.close();
});
