// The page's three converters. The module (converter.js) does every conversion; this
// script only reads files, has the browser decode what is not a BMP file, and shows
// the answers. Nothing leaves the page.
'use strict';

// What Qt says of a file that none of its readers takes, and of one whose reader fails;
// the desktop's error 481 says it.
const UNSUPPORTED = 'Unsupported image format';
const UNREADABLE = 'Unable to read image data';

const byId = (id) => document.getElementById(id);

// The browser's decoders are asked by type; a dropped file may come without one.
function sniffType(bytes) {
  const starts = (...prefix) => prefix.every((b, i) => bytes[i] === b);
  if (starts(0x89, 0x50, 0x4e, 0x47)) return 'image/png';
  if (starts(0x47, 0x49, 0x46, 0x38)) return 'image/gif';
  if (starts(0xff, 0xd8, 0xff)) return 'image/jpeg';
  if (starts(0x52, 0x49, 0x46, 0x46) && String.fromCharCode(...bytes.slice(8, 12)) === 'WEBP') {
    return 'image/webp';
  }
  return '';
}

// The first frame's top-left corner (at most region), 8-bit RGBA with alpha as stored
// and no colour management; {tooLarge} for a picture beyond the desktop's limit;
// {failed} with the reason when the browser cannot decode it.
async function decodeInBrowser(bytes, region, module) {
  const type = sniffType(bytes);
  if (!type) return {failed: UNSUPPORTED};
  if (typeof ImageDecoder === 'function' && (await ImageDecoder.isTypeSupported(type))) {
    const exact = await decodeWithImageDecoder(bytes, type, region, module);
    if (exact !== undefined) return exact;
  }
  return decodeWithCanvas(bytes, type, region, module);
}

// What is kept of a decoded picture of width x height: {tooLarge} beyond the desktop's
// limit, else its corner (at most region), read by readCorner(kept).
async function keptCorner(width, height, region, module, readCorner) {
  if (module.tooLargeToDecode(width, height)) return {tooLarge: true, width, height};
  const kept = {width: Math.min(width, region.width), height: Math.min(height, region.height)};
  const empty = kept.width === 0 || kept.height === 0;
  return {...kept, rgba: empty ? new Uint8Array(0) : await readCorner(kept)};
}

// WebCodecs hands over the decoded pixels themselves. undefined: try the other way.
async function decodeWithImageDecoder(bytes, type, region, module) {
  let decoder;
  let frame;
  try {
    decoder = new ImageDecoder({
      data: bytes, type, colorSpaceConversion: 'none', premultiplyAlpha: 'none',
    });
    frame = (await decoder.decode({frameIndex: 0})).image;
    // A YUV frame (JPEG) has no alpha to keep, and the browser's own conversion of it
    // rounds otherwise than Qt; the canvas gets libjpeg's RGB, which is Qt's too.
    if (!CHANNELS[frame.format]) return undefined;
    // Awaited here, as the frame is closed on the way out.
    return await keptCorner(frame.displayWidth, frame.displayHeight, region, module,
        (kept) => frameCorner(frame, kept));
  } catch (error) {
    return error instanceof DOMException && error.name === 'EncodingError' ?
        {failed: UNREADABLE} : undefined;
  } finally {
    if (frame) frame.close();
    if (decoder) decoder.close();
  }
}

// Where each channel lies in a pixel of the frame's own format (-1: opaque).
const CHANNELS = {RGBA: [0, 1, 2, 3], RGBX: [0, 1, 2, -1], BGRA: [2, 1, 0, 3], BGRX: [2, 1, 0, -1]};

// The frame's pixels as they are: asked for RGBA, Chromium hands them over
// premultiplied and back, which changes the colour of every pixel that is not opaque.
async function frameCorner(frame, kept) {
  const rect = {x: 0, y: 0, width: kept.width, height: kept.height};
  const rgba = new Uint8Array(kept.width * kept.height * 4);
  const channels = CHANNELS[frame.format];
  const raw = new Uint8Array(frame.allocationSize({rect}));
  const [{offset, stride}] = await frame.copyTo(raw, {rect});
  let at = 0;
  for (let y = 0; y < kept.height; y += 1) {
    for (let x = 0; x < kept.width; x += 1) {
      const pixel = offset + y * stride + x * 4;
      for (const channel of channels) rgba[at++] = channel < 0 ? 255 : raw[pixel + channel];
    }
  }
  return rgba;
}

// A canvas holds its pixels premultiplied: exact for opaque pixels, close for the rest.
// The way for browsers without WebCodecs, and for JPEG.
async function decodeWithCanvas(bytes, type, region, module) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(new Blob([bytes], {type}), {
      colorSpaceConversion: 'none', premultiplyAlpha: 'none',
    });
  } catch {
    return {failed: UNREADABLE};
  }
  try {
    return await keptCorner(bitmap.width, bitmap.height, region, module,
        (kept) => canvasCorner(bitmap, kept));
  } finally {
    bitmap.close();
  }
}

function canvasCorner(bitmap, kept) {
  const canvas = document.createElement('canvas');
  canvas.width = kept.width;
  canvas.height = kept.height;
  const context = canvas.getContext('2d', {willReadFrequently: true});
  context.drawImage(bitmap, 0, 0);
  return new Uint8Array(context.getImageData(0, 0, kept.width, kept.height).data.buffer);
}

function showPixels(canvas, shown) {
  const context = canvas.getContext('2d');
  context.clearRect(0, 0, canvas.width, canvas.height);
  if (shown.width > 0 && shown.height > 0) {
    const data = new ImageData(new Uint8ClampedArray(shown.rgba), shown.width, shown.height);
    context.putImageData(data, 0, 0);
  }
}

async function readFile(file) {
  return new Uint8Array(await file.arrayBuffer());
}

// Whichever way a file comes, chosen or dropped, it ends up here.
function acceptFiles(section, input, onFile) {
  input.addEventListener('change', () => {
    if (input.files.length > 0) onFile(input.files[0]);
  });
  const isFileDrag = (event) => Array.from(event.dataTransfer.types).includes('Files');
  section.addEventListener('dragover', (event) => {
    if (!isFileDrag(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    section.classList.add('dragging');
  });
  section.addEventListener('dragleave', () => section.classList.remove('dragging'));
  section.addEventListener('drop', (event) => {
    section.classList.remove('dragging');
    if (!isFileDrag(event)) return;
    event.preventDefault();
    if (event.dataTransfer.files.length > 0) onFile(event.dataTransfer.files[0]);
  });
}

// Each section counts the files it has finished with, so that a test or a script can
// tell when the answer to a file is shown.
async function countedAs(section, work) {
  try {
    await work();
  } finally {
    section.dataset.finished = String(Number(section.dataset.finished || 0) + 1);
  }
}

function setUpMasks(module) {
  // maskcraft's preview is the corner the module names.
  const corner = module.regions().preview;
  const preview = byId('masks-preview');
  preview.width = corner.width;
  preview.height = corner.height;
  const text = byId('masks-text');
  const copy = byId('masks-copy');
  const error = byId('masks-error');
  const status = byId('masks-status');

  // A failure leaves preview and text as they were, as maskcraft does.
  async function convert(file) {
    await countedAs(byId('masks'), () => convertFile(file));
  }

  async function convertFile(file) {
    status.textContent = '';
    const bytes = await readFile(file);
    // The module reads BMP files itself, and what no browser decoder takes as a BMP
    // file, as maskcraft reads it; the browser decodes the rest.
    const decoded =
        module.readsItself(bytes) ? null : await decodeInBrowser(bytes, corner, module);
    const answer = module.masks(bytes, decoded);
    if (decoded && decoded.rgba) answer.preview = decoded;
    if (answer.error) {
      error.textContent = answer.error;
      return;
    }
    error.textContent = '';
    showPixels(preview, answer.preview);
    preview.setAttribute('aria-label', `Preview of ${file.name}: its top-left ` +
        `${answer.preview.width} × ${answer.preview.height} pixels`);
    // The box holds the lines as maskcraft's does, without a line end after the last.
    text.value = answer.text.replace(/\n$/, '');
    text.scrollTop = 0;
    copy.disabled = false;
  }

  acceptFiles(byId('masks'), byId('masks-file'), convert);
  copy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(text.value);
    } catch {
      text.select();
      document.execCommand('copy');
    }
    status.textContent = 'Copied';
  });
}

function setUpRgb565(module) {
  // panelcast's area is the display the module names.
  const display = module.regions().area;
  const area = byId('rgb565-area');
  area.width = display.width;
  area.height = display.height;
  const background = byId('rgb565-background');
  const name = byId('rgb565-name');
  const download = byId('rgb565-download');
  const companion = byId('rgb565-companion');
  const error = byId('rgb565-error');
  const status = byId('rgb565-status');
  // What was loaded, kept to be drawn again over another background.
  let picture = {describe: 'background only', draw: (color) => module.rgb565OfNothing(color)};
  let answer = null;

  const backgroundColor = () => parseInt(background.value.slice(1), 16);

  function show() {
    answer = picture.draw(backgroundColor());
    showPixels(area, answer.area);
    area.setAttribute('aria-label', `Picture area: ${picture.describe}`);
  }

  // panelcast's error box, number and text.
  function showError(failed) {
    error.textContent = `Run-time error '${failed.errorNumber}':\n\n${failed.error}`;
  }

  async function load(file) {
    await countedAs(byId('rgb565'), () => loadFile(file));
  }

  async function loadFile(file) {
    status.textContent = '';
    const bytes = await readFile(file);
    const decoded =
        module.readsItself(bytes) ? null : await decodeInBrowser(bytes, display, module);
    const loaded = (color) => module.rgb565(bytes, decoded, file.name, color);
    const tried = loaded(backgroundColor());
    if (tried.errorNumber !== 0) {
      showError(tried);
      return;
    }
    error.textContent = '';
    picture = {describe: `${file.name} in the top-left corner`, draw: loaded};
    show();
    download.disabled = false;
    companion.disabled = false;
  }

  const outputName = () => name.value.trim() || 'sunflower.c';

  acceptFiles(byId('rgb565'), byId('rgb565-file'), load);
  background.addEventListener('input', show);
  download.addEventListener('click', () => {
    save(answer.text, outputName());
    status.textContent = 'Done';
  });
  companion.addEventListener('click', () => {
    save(new Uint8Array(0), `${outputName()}_2`);
    status.textContent = 'Done';
  });
  show();
}

// How large the display's preview is drawn: small areas scaled up, pixel for pixel, to
// about this many CSS pixels on their longer side.
const PREVIEW_SIDE = 384;
const MAX_PREVIEW_SCALE = 8;
const WHOLE_PICTURE = {width: Infinity, height: Infinity};

// Saves bytes as a file of that name, by a link to a blob the page made itself.
function save(bytes, fileName) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function copyText(value, box) {
  try {
    await navigator.clipboard.writeText(value);
  } catch {
    box.select();
    document.execCommand('copy');
  }
}

const hex = (rgb) => rgb.toString(16).padStart(6, '0');

// "Any display": every choice of `displaytools convert`. The controls stand for one
// command line: the preset's options, then each choice that differs from what the
// preset (or the default) sets. The module reads that line with the command line's own
// parser, so the page's bytes are the command's.
function setUpConvert(module) {
  const control = (name) => byId(`convert-${name}`);
  const preset = control('preset');
  const format = control('format');
  const layout = control('layout');
  const width = control('width');
  const height = control('height');
  const background = control('background');
  const set = control('set');
  const output = control('output');
  const area = control('area');
  const text = control('text');
  const copy = control('copy');
  const download = control('download');
  const error = control('error');
  const status = control('status');
  const formats = new Map(module.pixelFormats().map((facts) => [facts.name, facts]));
  const defaultBackground = parseInt(background.defaultValue.slice(1), 16);
  // The picture last loaded: its bytes, what the browser made of it, its name.
  let picture = null;
  let answer = null;
  // What the chosen preset (or none) sets, as the parser reads it.
  let base = module.convertOptions([]);

  for (const {name} of module.presets()) preset.add(new Option(name, name));
  for (const name of formats.keys()) format.add(new Option(name, name));
  const presetWhat = new Map(module.presets().map(({name, what, options}) =>
    [name, `${what} (${options})`]));

  const facts = () => formats.get(format.value);
  const isMono = () => format.value === 'mono';
  const underByte = () => facts().bitsPerPixel < 8;
  const isText = () => output.value !== 'binary';

  // Each choice: its option, its value in the controls and in the parser's reading, and
  // whether the format (and the other choices) has it at all.
  const flag = (name) => ({
    read: () => control(name).checked, show: (on) => (control(name).checked = on),
    argument: (on) => (on ? [] : undefined),
  });
  const valued = (name, toText = String) => ({
    read: () => control(name).value, show: (value) => (control(name).value = toText(value)),
    argument: (value) => [value],
  });
  const choices = [
    {option: '--format', key: 'format', ...valued('format')},
    {option: '--layout', key: 'layout', ...valued('layout')},
    {option: '--bit-order', key: 'bitOrder', ...valued('bit-order'),
      applies: () => underByte() && layout.value !== 'pages'},
    {option: '--byte-order', key: 'byteOrder', ...valued('byte-order'),
      applies: () => facts().bitsPerPixel > 8},
    {option: '--size', key: 'size',
      read: () => (width.value || height.value ? `${width.value}x${height.value}` : null),
      show: ({width: w, height: h}) => {
        width.value = w ?? '';
        height.value = h ?? '';
      },
      argument: (value) => (value === null ? undefined : [value])},
    {option: '--background', key: 'background',
      read: () => parseInt(background.value.slice(1), 16),
      show: (rgb) => (background.value = `#${hex(rgb ?? defaultBackground)}`),
      argument: (rgb) => [hex(rgb).toUpperCase()]},
    {option: '--set', key: 'set', ...valued('set'), applies: isMono},
    {option: '--threshold', key: 'threshold', ...valued('threshold'),
      applies: () => isMono() && set.value === 'threshold'},
    {option: '--invert', key: 'invert', ...flag('invert'), applies: () => facts().greyBits > 0},
    {option: '--dither', key: 'dither', ...valued('dither'),
      applies: () => facts().greyBits > 0 && !(isMono() && set.value === 'nonwhite')},
    {option: '--rotate', key: 'rotate', ...valued('rotate')},
    {option: '--flip', key: 'flip', ...valued('flip'),
      argument: (value) => (value ? [value] : undefined)},
    {option: '--binary', key: 'output', read: () => output.value,
      show: (value) => (output.value = value === 'binary' ? 'binary' : 'text'),
      argument: (value) => (value === 'binary' ? [] : undefined)},
    {option: '--values-per-line', key: 'valuesPerLine', ...valued('values-per-line'),
      applies: isText},
    {option: '--crlf', key: 'crlf', ...flag('crlf'), applies: isText},
    {option: '--declare', key: 'declare', ...valued('declare'), applies: isText,
      argument: (value) => (value ? [value] : undefined)},
  ];
  const controlsOf = {
    size: [width, height], bitOrder: [control('bit-order')], byteOrder: [control('byte-order')],
    valuesPerLine: [control('values-per-line')],
  };
  const controls = (choice) => controlsOf[choice.key] || [control(choice.key)];
  const baseValue = (choice) => {
    if (choice.key === 'size') return base.width === null ? null : `${base.width}x${base.height}`;
    if (choice.key === 'background') return base.background ?? defaultBackground;
    if (choice.key === 'output') return base.output === 'binary' ? 'binary' : 'text';
    return base[choice.key];
  };

  // Only the choices the format has can be made; pages are for formats under 8 bits.
  function enableChoices() {
    layout.querySelector('option[value="pages"]').disabled = !underByte();
    if (layout.value === 'pages' && !underByte()) layout.value = 'rows';
    for (const choice of choices) {
      const off = choice.applies ? !choice.applies() : false;
      for (const element of controls(choice)) element.disabled = off;
    }
  }

  // The command line the controls stand for, without the picture.
  function commandArguments() {
    const line = preset.value ? ['--preset', preset.value] : [];
    for (const choice of choices) {
      if (choice.applies && !choice.applies()) continue;
      const value = choice.read();
      if (String(value) === String(baseValue(choice))) continue;
      const argument = (choice.argument || ((v) => [v]))(value);
      if (argument) line.push(choice.option, ...argument.map(String));
    }
    return line;
  }

  function showPreset() {
    base = module.convertOptions(preset.value ? ['--preset', preset.value] : []);
    for (const choice of choices) {
      choice.show(choice.key === 'size' ? base : base[choice.key]);
    }
    control('preset-what').textContent = presetWhat.get(preset.value) || '';
  }

  // The stem of the picture's name with the ending of what the output holds.
  function downloadName(options) {
    const stem = (picture ? picture.name : 'picture').replace(/\.[^.]*$/, '') || 'picture';
    if (options.output === 'binary') return `${stem}.bin`;
    if (options.output === 'xbm') return `${stem}.xbm`;
    return `${stem}${options.declare ? '.h' : '.c'}`;
  }

  function showArea(shown) {
    area.width = Math.max(shown.width, 1);
    area.height = Math.max(shown.height, 1);
    showPixels(area, shown);
    const side = Math.max(shown.width, shown.height, 1);
    const scale = Math.max(1, Math.min(MAX_PREVIEW_SCALE, Math.floor(PREVIEW_SIDE / side)));
    area.style.width = `${shown.width * scale}px`;
    area.style.aspectRatio = `${shown.width} / ${shown.height}`;
    area.style.height = 'auto';
    area.setAttribute('aria-label', `Display: ${picture.name} in a ${shown.width} × ` +
        `${shown.height} area, as the display shows it`);
  }

  function fail(line) {
    error.textContent = line;
    answer = null;
    text.value = '';
    copy.disabled = true;
    download.disabled = true;
  }

  // Converts the picture for the controls' options, or tells what is wrong with them.
  function convert() {
    enableChoices();
    const line = commandArguments();
    control('command').textContent =
        ['displaytools', 'convert', picture ? picture.name : 'PICTURE', ...line].join(' ');
    status.textContent = '';
    const options = module.convertOptions(line);
    if (options.error !== undefined) return fail(options.error);
    error.textContent = '';
    if (!picture) return undefined;
    const color = defaultBackground;
    const converted = module.convert(picture.bytes, picture.decoded, line, picture.name, color);
    if (converted.error) return fail(converted.error);
    showArea(module.convertPreview(picture.bytes, picture.decoded, line, picture.name, color));
    const binary = options.output === 'binary';
    answer = {bytes: converted.bytes, name: downloadName(options), binary,
      text: binary ? '' : new TextDecoder('latin1').decode(converted.bytes)};
    text.value = binary ?
        `${converted.bytes.length} bytes of binary output: "Download" saves them.` : answer.text;
    text.scrollTop = 0;
    copy.disabled = binary;
    download.disabled = false;
    return undefined;
  }

  async function load(file) {
    await countedAs(byId('convert'), async () => {
      const bytes = await readFile(file);
      // The whole picture: the options choose the area, and they may change.
      const decoded =
          module.readsItself(bytes) ? null : await decodeInBrowser(bytes, WHOLE_PICTURE, module);
      picture = {bytes, decoded, name: file.name};
      convert();
    });
  }

  acceptFiles(byId('convert'), control('file'), load);
  preset.addEventListener('change', () => {
    showPreset();
    convert();
  });
  for (const choice of choices) {
    for (const element of controls(choice)) element.addEventListener('change', convert);
  }
  for (const element of [width, height, control('threshold'), control('values-per-line'),
    control('declare'), background]) {
    element.addEventListener('input', convert);
  }
  copy.addEventListener('click', async () => {
    await copyText(answer.text, text);
    status.textContent = 'Copied';
  });
  download.addEventListener('click', () => {
    save(answer.bytes, answer.name);
    status.textContent = 'Done';
  });
  for (const element of byId('convert').querySelectorAll('select')) element.disabled = false;
  showPreset();
  convert();
}

async function start() {
  const loading = byId('loading');
  try {
    const bytes = Uint8Array.from(atob(displaytoolsModuleBytes), (c) => c.charCodeAt(0));
    const module = await createDisplaytoolsModule({wasmBinary: bytes});
    for (const control of document.querySelectorAll('input')) control.disabled = false;
    setUpMasks(module);
    setUpRgb565(module);
    setUpConvert(module);
    loading.textContent = 'Ready.';
    document.body.dataset.ready = 'true';
  } catch (error) {
    loading.textContent = `The converter could not start in this browser: ${error}`;
  }
}

start();
