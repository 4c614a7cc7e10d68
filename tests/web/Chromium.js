// Drives a headless Chromium through its own remote debugging protocol, over the pipe
// that --remote-debugging-pipe opens (file descriptors 3 and 4, JSON messages ended by
// a NUL byte): no WebSocket, no package, nothing downloaded. Just what the page's test
// needs: open a page, run script in it, hand files to its file inputs, press keys,
// collect its downloads, requests and errors, and take screenshots.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// How long one wait may take before the test fails instead of hanging.
const TIMEOUT_MS = 30000;

class Chromium {
  static async launch(executable, args) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'displaytools-chromium-'));
    const child = spawn(executable, ['--headless', '--remote-debugging-pipe',
      `--user-data-dir=${profile}`, ...args, 'about:blank'],
    {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Chromium(child, profile);
    await browser.send('Browser.getVersion');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = '';
    let buffered = '';
    child.stderr.on('data', (data) => {
      this.stderr = (this.stderr + data).slice(-4000);
    });
    child.stdio[4].on('data', (data) => {
      buffered += data.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    child.on('exit', (code) => {
      for (const {reject} of this.pending.values()) {
        reject(new Error(`Chromium ended (${code}): ${this.stderr}`));
      }
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) {
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // Calls listener(params) for each event of that name (of that session, if given).
  on(method, listener, sessionId = undefined) {
    const wrapped = (message) => {
      if (message.method === method && (!sessionId || message.sessionId === sessionId)) {
        listener(message.params);
      }
    };
    this.listeners.add(wrapped);
    return () => this.listeners.delete(wrapped);
  }

  // The next event of that name for which accept(params) holds.
  waitForEvent(method, accept = () => true, sessionId = undefined) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        stop();
        reject(new Error(`no ${method} within ${TIMEOUT_MS} ms`));
      }, TIMEOUT_MS);
      const stop = this.on(method, (params) => {
        if (!accept(params)) return;
        clearTimeout(timer);
        stop();
        resolve(params);
      }, sessionId);
    });
  }

  async newPage(options = {}) {
    const {browserContextId} = await this.send('Target.createBrowserContext');
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId, browserContextId);
    await page.setUp(options);
    return page;
  }

  async close() {
    const ended = new Promise((resolve) => this.child.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    await ended;
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

class Page {
  constructor(browser, sessionId, browserContextId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.browserContextId = browserContextId;
    this.downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'displaytools-downloads-'));
    this.errors = [];
    this.requests = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  on(method, listener) {
    return this.browser.on(method, listener, this.sessionId);
  }

  // downloads 'save' keeps what the page downloads; 'deny' refuses every download,
  // for tests that take the page's offer instead (offered()): a page that starts one
  // download after another would soon be stopped by Chromium's limit on downloads
  // nobody asked for. before is script that runs in every document before its own.
  async setUp({width = 1000, height = 1000, deviceScaleFactor = 1, downloads = 'save',
    before = ''} = {}) {
    for (const domain of ['Page', 'Runtime', 'Network', 'Log']) await this.send(`${domain}.enable`);
    if (before) await this.send('Page.addScriptToEvaluateOnNewDocument', {source: before});
    await this.send('Emulation.setDeviceMetricsOverride',
        {width, height, deviceScaleFactor, mobile: false});
    await this.send('Page.setInterceptFileChooserDialog', {enabled: true});
    await this.browser.send('Browser.setDownloadBehavior', {
      behavior: downloads === 'save' ? 'allowAndName' : 'deny',
      downloadPath: this.downloads, browserContextId: this.browserContextId,
      eventsEnabled: true});
    this.on('Network.requestWillBeSent', ({request}) => this.requests.push(request.url));
    this.on('Runtime.exceptionThrown', ({exceptionDetails}) =>
      this.errors.push(exceptionDetails.exception?.description || exceptionDetails.text));
    this.on('Runtime.consoleAPICalled', ({type, args}) => {
      if (type === 'error') this.errors.push(args.map((arg) => arg.value).join(' '));
    });
    this.on('Log.entryAdded', ({entry}) => {
      if (entry.level === 'error') this.errors.push(entry.text);
    });
  }

  async goto(url) {
    const loaded = this.browser.waitForEvent('Page.loadEventFired', undefined, this.sessionId);
    const {errorText} = await this.send('Page.navigate', {url});
    if (errorText) throw new Error(`${url}: ${errorText}`);
    await loaded;
  }

  // The value of an expression in the page, awaited when it is a promise.
  // It runs as if the user had acted: a page may start a download only then.
  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate',
        {expression, awaitPromise: true, returnByValue: true, userGesture: true});
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ||
          exceptionDetails.text}`);
    }
    return result.value;
  }

  // Waits until the expression is true, asking again every 20 ms.
  async waitFor(expression) {
    const ok = await this.evaluate(`new Promise((resolve) => {
      const started = performance.now();
      const ask = () => {
        if (${expression}) resolve(true);
        else if (performance.now() - started > ${TIMEOUT_MS}) resolve(false);
        else setTimeout(ask, 20);
      };
      ask();
    })`);
    if (!ok) throw new Error(`not true within ${TIMEOUT_MS} ms: ${expression}`);
  }

  // Waits until condition() holds here, in the test, asking again every 20 ms.
  async until(condition) {
    const started = Date.now();
    while (!condition()) {
      if (Date.now() - started > TIMEOUT_MS) throw new Error(`not true within ${TIMEOUT_MS} ms: ${condition}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // Gives a file input these files, as the user's choice in its dialog would.
  async setInputFiles(selector, files) {
    const {result} = await this.send('Runtime.evaluate',
        {expression: `document.querySelector(${JSON.stringify(selector)})`});
    await this.send('DOM.setFileInputFiles', {files, objectId: result.objectId});
  }

  // The file chooser the next key press opens, answered with these files.
  async answerFileChooser(files, open) {
    const opened = this.browser.waitForEvent('Page.fileChooserOpened', undefined, this.sessionId);
    await open();
    const {backendNodeId} = await opened;
    await this.send('DOM.setFileInputFiles', {files, backendNodeId});
  }

  async press(key, code, keyCode, text = undefined) {
    const common = {key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode};
    await this.send('Input.dispatchKeyEvent', {type: 'keyDown', text, ...common});
    await this.send('Input.dispatchKeyEvent', {type: 'keyUp', ...common});
  }

  // A click of the mouse in the middle of the element, as a user's.
  async click(selector) {
    const {x, y} = await this.evaluate(`(() => {
      const element = document.querySelector(${JSON.stringify(selector)});
      element.scrollIntoView({block: 'center'});
      const r = element.getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2};
    })()`);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
    }
  }

  // Clicks the element, waits for the download it starts: its name and bytes.
  async download(selector) {
    // A small file may be complete before the script hears that it has begun.
    const completed = new Set();
    const stop = this.browser.on('Browser.downloadProgress', (progress) => {
      if (progress.state === 'completed') completed.add(progress.guid);
    });
    const begun = this.browser.waitForEvent('Browser.downloadWillBegin');
    await this.click(selector);
    const {guid, suggestedFilename} = await begun;
    if (!completed.has(guid)) {
      await this.browser.waitForEvent('Browser.downloadProgress',
          (progress) => progress.guid === guid && progress.state === 'completed');
    }
    stop();
    const file = path.join(this.downloads, guid);
    const bytes = fs.readFileSync(file);
    fs.rmSync(file);
    return {name: suggestedFilename, bytes};
  }

  // Clicks the element in script and takes what the page offers to save: the name and
  // the bytes of the blob it hands to a download link.
  async offered(selector) {
    const {name, base64} = await this.evaluate(`(async () => {
      const blobs = [];
      const names = [];
      const createObjectURL = URL.createObjectURL;
      const click = HTMLAnchorElement.prototype.click;
      URL.createObjectURL = (blob) => {
        blobs.push(blob);
        return createObjectURL.call(URL, blob);
      };
      HTMLAnchorElement.prototype.click = function () {
        names.push(this.download);
        return click.call(this);
      };
      try {
        document.querySelector(${JSON.stringify(selector)}).click();
      } finally {
        URL.createObjectURL = createObjectURL;
        HTMLAnchorElement.prototype.click = click;
      }
      const bytes = new Uint8Array(await blobs[0].arrayBuffer());
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      }
      return {name: names[0], base64: btoa(binary)};
    })()`);
    return {name, bytes: Buffer.from(base64, 'base64')};
  }

  async screenshot(selector, file) {
    const box = await this.evaluate(`(() => {
      const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return {x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height};
    })()`);
    const {data} = await this.send('Page.captureScreenshot',
        {format: 'png', clip: {...box, scale: 1}, captureBeyondViewport: true});
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  async close() {
    await this.browser.send('Target.disposeBrowserContext',
        {browserContextId: this.browserContextId});
    fs.rmSync(this.downloads, {recursive: true, force: true});
  }
}

module.exports = {Chromium};
