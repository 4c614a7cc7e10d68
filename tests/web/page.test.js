// The web page in Debian's Chromium, headless: every test picture gives the text and
// the bytes that displaytools gives for it, from the disk (file://) and from a web
// server, and the page makes no request once it has loaded.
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
const formats = ['pattern.png', 'pattern.gif', 'alpha.png', 'pattern.jpg'].map((name) =>
  path.join(sourceDir, 'tests/displaytools/formats', name));

// Files that no reader takes, or that break off: each part must fail as on the desktop.
function damagedPictures() {
  const png = fs.readFileSync(formats[0]);
  const glyph = fs.readFileSync(samples[0]);
  const files = {
    'no-picture.txt': Buffer.from('not a picture at all\n'),
    'empty.png': Buffer.alloc(0),
    'cut.png': png.subarray(0, 60),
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

async function checkEveryPicture(url) {
  const page = await openPage(url, {downloads: 'deny'});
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
  }
  assert.deepEqual(page.errors, []);
  // Downloads are blob: URLs the page made itself; anything else would leave it.
  assert.deepEqual(page.requests.filter((url) => !url.startsWith('blob:')), [],
      'requests after the page had loaded');
  await page.close();
  return pictures.length;
}

test('from the disk, every test picture gives displaytools\' bytes, and nothing is requested',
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
      const png = formats[0];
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
          document.querySelectorAll('input, textarea, button, canvas'))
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

test('a picture dropped onto a part is taken as a chosen one', async () => {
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
  await drop('#rgb565', formats[0]);
  await finished(page, 'rgb565', 1);
  const output = await page.download('#rgb565-download');
  assert.ok(output.bytes.equals(expectedRgb565(formats[0]).bytes));
  await page.close();
});

test('screenshots of both parts after a conversion, for the docs', async () => {
  const folder = process.env.DISPLAYTOOLS_SCREENSHOTS || scratch;
  fs.mkdirSync(folder, {recursive: true});
  const page = await openPage(fromDisk(), {width: 900, height: 900});
  await convertMasks(page, samples[0], 1);
  await loadRgb565(page, samples[1], 1);
  await page.screenshot('#masks', path.join(folder, 'web-masks.png'));
  await page.screenshot('#rgb565', path.join(folder, 'web-rgb565.png'));
  assert.ok(fs.statSync(path.join(folder, 'web-rgb565.png')).size > 0);
  await page.close();
});
