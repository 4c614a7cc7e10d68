// Emscripten gives a program an environment of its own; a test program under Node.js
// takes GoogleTest's settings (GTEST_SHARD_INDEX and the like) from the real one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of Object.keys(process.env)) {
    if (name.startsWith('GTEST_')) ENV[name] = process.env[name];
  }
});
