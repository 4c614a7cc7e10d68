// The web page in Debian's Chromium, headless: every test picture gives the text and
// the bytes that displaytools gives for it, from the disk (file://) and from a web
// server, and the page makes no request once it has loaded.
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
const {chromium} = require('playwright-core');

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
  '--disable-dev-shm-usage'];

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
  browser = await chromium.launch({executablePath: process.env.DISPLAYTOOLS_CHROMIUM ||
      '/usr/bin/chromium', args: chromiumArgs});
  server = await serve(path.resolve(pageDir));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

// The page, loaded and ready, with every request it makes after that recorded.
async function openPage(url, options = {}) {
  const context = await browser.newContext({acceptDownloads: true, ...options});
  const page = await context.newPage();
  // Script errors, and the console's errors, where a blocked request would show.
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const requests = [];
  // Downloads are blob: URLs the page made itself; anything else would leave it.
  page.on('request', (request) => {
    if (!request.url().startsWith('blob:')) requests.push(request.url());
  });
  return {page, context, errors, requests};
}

async function finished(page, section, count) {
  await page.waitForFunction(([id, n]) =>
    Number(document.getElementById(id).dataset.finished || 0) >= n, [section, count]);
}

async function convertMasks(page, file, count) {
  await page.setInputFiles('#masks-file', file);
  await finished(page, 'masks', count);
  return {text: await page.inputValue('#masks-text'),
    error: await page.textContent('#masks-error')};
}

async function download(page, button) {
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return {name: saved.suggestedFilename(), bytes: fs.readFileSync(await saved.path())};
}

async function convertRgb565(page, file, count) {
  await page.setInputFiles('#rgb565-file', file);
  await finished(page, 'rgb565', count);
  const error = await page.textContent('#rgb565-error');
  if (error) return {error};
  return {bytes: (await download(page, '#rgb565-download')).bytes};
}

async function checkEveryPicture(url) {
  const {page, context, errors, requests} = await openPage(url);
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
  assert.deepEqual(errors, []);
  assert.deepEqual(requests, [], 'requests after the page had loaded');
  await context.close();
  return pictures.length;
}

test('from the disk, every test picture gives displaytools\' bytes, and nothing is requested',
    async () => {
      const count = await checkEveryPicture(pathToFileURL(path.join(pageDir, 'index.html')).href);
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
      const {page, context} = await openPage(pathToFileURL(path.join(pageDir, 'index.html')).href);
      const sunflower = samples[1];
      await page.fill('#rgb565-name', 'flower.c');
      await convertRgb565(page, sunflower, 1);
      const output = await download(page, '#rgb565-download');
      assert.equal(output.name, 'flower.c');
      assert.equal(output.bytes.length, 164186);
      assert.ok(output.bytes.equals(expectedRgb565(sunflower).bytes));
      const companion = await download(page, '#rgb565-companion');
      assert.equal(companion.name, 'flower.c_2');
      assert.equal(companion.bytes.length, 0);
      assert.equal(await page.textContent('#rgb565-status'), 'Done');

      // Another background reaches the part of the area the picture leaves free.
      const png = formats[0];
      await convertRgb565(page, png, 2);
      await page.$eval('#rgb565-background', (input) => {
        input.value = '#123456';
        input.dispatchEvent(new Event('input'));
      });
      const recoloured = await download(page, '#rgb565-download');
      const run = spawnSync(native, ['rgb565', '--background', '123456', '-o',
        path.join(scratch, 'background.c'), png]);
      assert.equal(run.status, 0, run.stderr.toString());
      assert.ok(recoloured.bytes.equals(fs.readFileSync(path.join(scratch, 'background.c'))));
      await context.close();
    });

test('every control is labelled, reachable by keyboard, and the page fits a narrow window at 200 %',
    async () => {
      const {page, context} = await openPage(pathToFileURL(path.join(pageDir, 'index.html')).href,
          {viewport: {width: 360, height: 640}, deviceScaleFactor: 2});
      const unlabelled = await page.$$eval('input, textarea, button, canvas', (controls) =>
        controls.filter((control) => {
          const labels = control.labels ? control.labels.length : 0;
          return labels === 0 && !control.getAttribute('aria-label') && !control.textContent.trim();
        }).map((control) => control.id));
      assert.deepEqual(unlabelled, []);
      const fits = await page.evaluate(() =>
        document.documentElement.scrollWidth <= document.documentElement.clientWidth);
      assert.ok(fits, 'the page scrolls sideways in a narrow window');
      // Tab reaches the first file chooser before anything else that takes input, and
      // the space bar opens it.
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'masks-file');
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
        page.keyboard.press('Space')]);
      await chooser.setFiles(samples[0]);
      await finished(page, 'masks', 1);
      assert.equal(await page.inputValue('#masks-text') + '\n', expectedMasks(samples[0]).text);
      await context.close();
    });

test('a picture dropped onto a part is taken as a chosen one', async () => {
  const {page, context} = await openPage(pathToFileURL(path.join(pageDir, 'index.html')).href);
  const drop = async (section, file) => {
    const dataTransfer = await page.evaluateHandle(({name, bytes}) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], name));
      return transfer;
    }, {name: path.basename(file), bytes: [...fs.readFileSync(file)]});
    await page.dispatchEvent(section, 'dragover', {dataTransfer});
    await page.dispatchEvent(section, 'drop', {dataTransfer});
  };
  await drop('#masks', samples[0]);
  await finished(page, 'masks', 1);
  assert.equal(await page.inputValue('#masks-text') + '\n', expectedMasks(samples[0]).text);
  await drop('#rgb565', formats[0]);
  await finished(page, 'rgb565', 1);
  const output = await download(page, '#rgb565-download');
  assert.ok(output.bytes.equals(expectedRgb565(formats[0]).bytes));
  await context.close();
    });

test('screenshots of both parts after a conversion, for the docs', async () => {
  const folder = process.env.DISPLAYTOOLS_SCREENSHOTS || scratch;
  fs.mkdirSync(folder, {recursive: true});
  const {page, context} = await openPage(pathToFileURL(path.join(pageDir, 'index.html')).href,
      {viewport: {width: 900, height: 900}});
  await convertMasks(page, samples[0], 1);
  await convertRgb565(page, samples[1], 1);
  await page.locator('#masks').screenshot({path: path.join(folder, 'web-masks.png')});
  await page.locator('#rgb565').screenshot({path: path.join(folder, 'web-rgb565.png')});
  assert.ok(fs.statSync(path.join(folder, 'web-rgb565.png')).size > 0);
  await context.close();
});
