// The page's four converters. The module (converter.js) decodes every picture and does
// every conversion; this script only reads a file's bytes, hands them over and shows the
// answers. Nothing leaves the page.
'use strict';

const byId = (id) => document.getElementById(id);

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
    const answer = module.masks(await readFile(file));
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

// A colour input that starts at the area's default background, which the module tells.
function showDefaultBackground(module, input) {
  const color = `#${module.regions().background.toString(16).padStart(6, '0')}`;
  input.defaultValue = color;
  input.value = color;
}

function setUpRgb565(module) {
  // panelcast's area is the display the module names.
  const display = module.regions().area;
  const area = byId('rgb565-area');
  area.width = display.width;
  area.height = display.height;
  const background = byId('rgb565-background');
  showDefaultBackground(module, background);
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
    const loaded = (color) => module.rgb565(bytes, file.name, color);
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

// An output in the part's text box, or said to be bytes, and ready to copy or download:
// what "Copy the text" and "Download" then take.
function showAnswer({text, copy, download}, bytes, name, binary, encoding) {
  const answer = {bytes, name, binary, text: binary ? '' : new TextDecoder(encoding).decode(bytes)};
  text.value = binary ?
      `${bytes.length} bytes of binary output: "Download" saves them.` : answer.text;
  text.scrollTop = 0;
  copy.disabled = binary;
  download.disabled = false;
  return answer;
}

async function copyText(value, box) {
  try {
    await navigator.clipboard.writeText(value);
  } catch {
    box.select();
    document.execCommand('copy');
  }
}

// "Any display": every choice of `displaytools convert`. The controls stand for one
// command line: the preset's options, then each choice that differs from what the
// preset (or the default) sets. The module reads that line with the command line's own
// reader, so the page's bytes are the command's; the options, their choices and where
// each applies are the module's table, so that the page refuses what the command
// refuses, in its words.
function setUpConvert(module) {
  const control = (name) => byId(`convert-${name}`);
  const preset = control('preset');
  const width = control('width');
  const height = control('height');
  const background = control('background');
  showDefaultBackground(module, background);
  const output = control('output');
  const area = control('area');
  const text = control('text');
  const copy = control('copy');
  const download = control('download');
  const error = control('error');
  const status = control('status');
  const table = new Map(module.convertTable().map((row) => [row.name, row]));
  const defaultBackground = parseInt(background.defaultValue.slice(1), 16);
  // The picture last loaded: its bytes and its name.
  let picture = null;
  let answer = null;
  // What the chosen preset (or none) sets, as the reader reads it: each option's value.
  let base = module.convertSettings([]).values;

  const hex = (rgb) => rgb.toString(16).padStart(6, '0').toUpperCase();

  // Each control a select of the option's choices, as the table names them; a flip of
  // neither side is no option.
  function fillChoices(select, row, none) {
    select.replaceChildren();
    if (none !== undefined) select.add(new Option(none, ''));
    for (const choice of row.choices) {
      const option = new Option(choice.label, choice.name);
      if (choice.help) option.title = choice.help;
      select.add(option);
    }
  }

  // Each option the page offers: its controls, and its value in them as the option
  // writes it ('' where none is set, 'on' for a flag).
  const selected = (option, none) => {
    const element = control(option.slice(2));
    fillChoices(element, table.get(option), none);
    return {option, elements: [element], read: () => element.value,
      show: (value) => (element.value = value)};
  };
  const checked = (option) => {
    const element = control(option.slice(2));
    return {option, elements: [element], read: () => (element.checked ? 'on' : ''),
      show: (value) => (element.checked = value === 'on')};
  };
  const typed = (option) => {
    const element = control(option.slice(2));
    const row = table.get(option);
    if (row.kind === 'number') {
      element.min = String(row.least);
      element.max = String(row.most);
    }
    return {option, elements: [element], read: () => element.value,
      show: (value) => (element.value = value)};
  };
  // The palette: one of the table's names, or the file chosen beside it, named on the
  // command line as displaytools in the file's folder names it ("./bw" for a file that
  // bears a palette's name).
  const paletteSelect = control('palette');
  const paletteInput = control('palette-file');
  const paletteRow = table.get('--palette');
  let paletteFile = null;
  const paletteArgument = (name) =>
    (paletteRow.choices.some((choice) => choice.name === name) ? `./${name}` : name);
  fillChoices(paletteSelect, paletteRow, 'the file chosen');
  const offered = [
    selected('--format'),
    selected('--channel-order'),
    selected('--layout'),
    selected('--bit-order'),
    selected('--byte-order'),
    {option: '--size', elements: [width, height],
      read: () => (width.value || height.value ? `${width.value}x${height.value}` : ''),
      show: (value) => {
        const [w, h] = value ? value.split('x') : ['', ''];
        width.value = w;
        height.value = h;
      }},
    {option: '--background', elements: [background],
      read: () => hex(parseInt(background.value.slice(1), 16)),
      show: (value) => (background.value = `#${(value || hex(defaultBackground)).toLowerCase()}`),
      same: (value, was) => value === (was || hex(defaultBackground))},
    selected('--set'),
    typed('--threshold'),
    checked('--invert'),
    selected('--dither'),
    selected('--rotate'),
    selected('--flip', 'none'),
    selected('--resize'),
    selected('--anchor'),
    selected('--filter'),
    typed('--values-per-line'),
    checked('--crlf'),
    typed('--declare'),
    {option: '--binary', elements: [output], read: () => (output.value === 'binary' ? 'on' : ''),
      show: (value) => (output.value = value === 'on' ? 'binary' : 'text')},
    selected('--compress'),
    checked('--row-index'),
    typed('--frames'),
    {option: '--palette', elements: [paletteSelect, paletteInput],
      read: () => (paletteSelect.value !== '' ? paletteSelect.value :
        paletteFile ? paletteArgument(paletteFile.name) : ''),
      show: (value) => {
        paletteSelect.value = paletteRow.choices.some((choice) => choice.name === value) ?
          value : '';
      }},
    selected('--palette-format'),
    checked('--planes'),
    selected('--invert-plane', 'none'),
    selected('--alpha'),
    checked('--mask'),
  ];
  // In the order of the table, which is the order the command line's help gives.
  const order = [...table.keys()];
  offered.sort((a, b) => order.indexOf(a.option) - order.indexOf(b.option));
  for (const choice of offered) {
    const row = table.get(choice.option);
    const element = choice.elements[0];
    const label = document.querySelector(`label[for="${element.id}"]`);
    if (choice.elements.length === 1 && label && choice.option !== '--binary') {
      label.textContent = row.label;
    }
    for (const each of choice.elements) each.title = row.help;
  }
  const isBase = (choice) => (choice.same || ((value, was) => value === was))(
      choice.read(), base[choice.option]);

  fillChoices(preset, table.get('--preset'), 'none');
  const presetWhat = new Map(module.presets().map(({name, what, options}) =>
    [name, `${what} (${options})`]));

  // A control is enabled where its option applies to the others' choices, or where it
  // holds a choice of its own, which the reader then refuses in the command line's
  // words; so is each choice of a select.
  function enableChoices(line) {
    const settings = module.convertSettings(line);
    if (settings.error !== undefined) return;
    for (const choice of offered) {
      const off = !settings.applies[choice.option] && isBase(choice);
      for (const element of choice.elements) element.disabled = off;
      const choices = settings.choices[choice.option];
      for (const option of choice.elements[0].options || []) {
        option.disabled = option.value !== '' && choices[option.value] === false &&
            option.value !== choice.elements[0].value;
      }
    }
  }

  // The command line the controls stand for, without the picture.
  function commandArguments() {
    const line = preset.value ? ['--preset', preset.value] : [];
    for (const choice of offered) {
      if (isBase(choice)) continue;
      const value = choice.read();
      if (table.get(choice.option).kind === 'flag') {
        if (value) line.push(choice.option);
      } else if (value !== '') {
        line.push(choice.option, value);
      }
    }
    return line;
  }

  function showPreset() {
    base = module.convertSettings(preset.value ? ['--preset', preset.value] : []).values;
    for (const choice of offered) choice.show(base[choice.option]);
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
    const line = commandArguments();
    enableChoices(line);
    control('command').textContent =
        ['displaytools', 'convert', picture ? picture.name : 'PICTURE', ...line].join(' ');
    status.textContent = '';
    const options = module.convertOptions(line);
    if (options.error !== undefined) return fail(options.error);
    error.textContent = '';
    if (!picture) return undefined;
    const color = defaultBackground;
    // The palette file's bytes where the options name it, else none.
    const palette = paletteSelect.value === '' && paletteFile ? paletteFile.bytes :
      new Uint8Array();
    const converted = module.convert(picture.bytes, line, picture.name, palette, color);
    if (converted.error) return fail(converted.error);
    showArea(module.convertPreview(picture.bytes, line, picture.name, palette, color));
    answer = showAnswer({text, copy, download}, converted.bytes, downloadName(options),
        options.output === 'binary', 'latin1');
    return undefined;
  }

  async function load(file) {
    await countedAs(byId('convert'), async () => {
      // Decoded afresh for each conversion: the options choose the area, and they may change.
      picture = {bytes: await readFile(file), name: file.name};
      convert();
    });
  }

  acceptFiles(byId('convert'), control('file'), load);
  // A palette file, counted as a picture is, is the palette chosen from then on.
  paletteInput.addEventListener('change', async () => {
    const [file] = paletteInput.files;
    if (!file) return;
    await countedAs(byId('convert'), async () => {
      paletteFile = {bytes: await readFile(file), name: file.name};
      paletteSelect.value = '';
      convert();
    });
  });
  preset.addEventListener('change', () => {
    showPreset();
    convert();
  });
  for (const choice of offered) {
    for (const element of choice.elements) {
      element.addEventListener('change', convert);
      if (element.tagName === 'INPUT' && element.type !== 'checkbox') {
        element.addEventListener('input', convert);
      }
    }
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

// A word of a command line as a POSIX shell takes it: quoted where it holds anything but
// letters, digits and a few signs.
const shellWord = (word) =>
  (/^[A-Za-z0-9_.,:+=@%\/-]+$/.test(word) ? word : `'${word.replace(/'/g, `'\\''`)}'`);

// "Fonts": every choice of `displaytools font`. As for "Any display", the controls stand
// for one command line, each choice that differs from the default, and the module reads
// it with the command line's own reader of font's options.
function setUpFonts(module) {
  const control = (name) => byId(`fonts-${name}`);
  const preset = control('preset');
  const format = control('format');
  const layout = control('layout');
  const size = control('size');
  const unit = control('unit');
  const mono = control('mono');
  const output = control('output');
  const name = control('name');
  const nameAs = control('name-as');
  const face = control('face');
  const info = control('info');
  const sample = control('sample');
  const sampleText = control('sample-text');
  const zoom = control('zoom');
  const text = control('text');
  const copy = control('copy');
  const download = control('download');
  const error = control('error');
  const status = control('status');
  // The font last loaded (its bytes, its name and how many faces it has), the text file
  // of characters, and the answer to the last conversion.
  let font = null;
  let charsFile = null;
  let answer = null;

  const presets = new Map(module.fontPresets().map(({name: preset, fixed}) =>
    [preset, new Set(fixed)]));
  for (const presetName of presets.keys()) preset.add(new Option(presetName, presetName));
  const presetWhat = {
    gfx: 'GFXfont and GFXglyph of the common graphics library: mono, each glyph its ink box',
    u8g2: 'the font array of the u8g2 library: mono, run-length coded',
    vlw: 'the smooth-font file (.vlw) of the common TFT library: 8-bit alpha, binary',
  };

  const fixed = (option) => preset.value !== '' && presets.get(preset.value).has(option);
  // What the options make of the glyphs: the bits of a level, and whether bytes or text.
  const bits = () => (preset.value === 'vlw' ? 8 : preset.value ? 1 :
    {mono: 1, grey2: 2, grey4: 4, grey8: 8}[format.value]);
  const isBinary = () => preset.value === 'vlw' || (!fixed('--binary') && output.value === 'binary');
  const nameOption = () => (nameAs.value === 'header' ? '--header' : '--declare');

  // Each choice: its option, how its value is read from the controls, the value that
  // needs no option, and whether the format and the preset have it at all.
  const valued = (option, element, byDefault, applies) => ({
    option, controls: [control(element)], read: () => control(element).value, byDefault,
    applies: applies || (() => !fixed(option)),
  });
  const flag = (option, element, applies) => ({
    option, controls: [control(element)], read: () => control(element).checked,
    byDefault: false, argument: () => [], applies: applies || (() => !fixed(option)),
  });
  const choices = [
    valued('--face', 'face', '0', () => font !== null && font.faces > 1),
    {option: '--size', controls: [size, unit],
      read: () => (size.value ? `${size.value}${unit.value === 'pt' ? 'pt' : ''}` : ''),
      byDefault: '', applies: () => true},
    valued('--dpi', 'dpi', '96', () => unit.value === 'pt'),
    valued('--chars', 'chars', '', () => true),
    valued('--range', 'range', '', () => true),
    {option: '--chars-file', controls: [control('chars-file'), control('chars-file-clear')],
      read: () => (charsFile ? charsFile.name : ''), byDefault: '', applies: () => true},
    valued('--missing', 'missing', 'error', () => true),
    valued('--format', 'format', 'mono'),
    valued('--box', 'box', 'tight'),
    valued('--layout', 'layout', 'rows'),
    valued('--bit-order', 'bit-order', 'msb',
        () => !fixed('--bit-order') && bits() < 8 && layout.value !== 'pages'),
    {option: '--mono', controls: [mono, control('threshold')],
      read: () => (mono.value === 'threshold' ? `threshold:${control('threshold').value}` :
        'freetype'),
      byDefault: 'freetype', applies: () => !fixed('--mono') && bits() === 1},
    valued('--hinting', 'hinting', 'normal', () => true),
    flag('--kerning', 'kerning'),
    {option: '--binary', controls: [output], read: () => output.value, byDefault: 'text',
      argument: () => [], applies: () => !fixed('--binary')},
    {option: '--name', controls: [name, nameAs], read: () => name.value, byDefault: '',
      argument: (value) => [value], named: true,
      applies: () => !isBinary() && !(fixed('--declare') && fixed('--header'))},
    // The glyph set's C text only: its bytes have no field for a scheme.
    valued('--compress', 'compress', 'none', () => !isBinary() && !fixed('--compress')),
    flag('--row-index', 'row-index',
        () => !isBinary() && !fixed('--row-index') && control('compress').value !== 'none'),
    valued('--values-per-line', 'values-per-line', '16',
        () => !isBinary() && !fixed('--values-per-line')),
    flag('--crlf', 'crlf', () => !isBinary()),
  ];

  // Only the choices the preset and the format leave open can be made.
  function enableChoices() {
    layout.querySelector('option[value="pages"]').disabled = bits() === 8;
    if (layout.value === 'pages' && bits() === 8) layout.value = 'rows';
    nameAs.querySelector('option[value="header"]').disabled = fixed('--header');
    if (nameAs.value === 'header' && fixed('--header')) nameAs.value = 'declare';
    for (const choice of choices) {
      const off = !choice.applies();
      for (const element of choice.controls) element.disabled = off;
    }
    control('threshold').disabled = mono.disabled || mono.value !== 'threshold';
    control('chars-file-clear').disabled = charsFile === null;
    control('preset-what').textContent = presetWhat[preset.value] || '';
  }

  // The command line the controls stand for, without the font.
  function commandArguments() {
    const line = preset.value ? ['--preset', preset.value] : [];
    for (const choice of choices) {
      if (!choice.applies()) continue;
      const value = choice.read();
      if (value === choice.byDefault) continue;
      const option = choice.named ? nameOption() : choice.option;
      line.push(option, ...(choice.argument ? choice.argument(value) : [value]));
    }
    return line;
  }

  function showInfo() {
    info.replaceChildren();
    if (!font) return;
    const faceNumber = font.faces > 1 ? Number(face.value) || 0 : 0;
    const facts = module.fontInfo(font.bytes, font.name, faceNumber);
    if (facts.error) return;
    for (const [label, value] of facts.lines) {
      const term = document.createElement('dt');
      term.textContent = label;
      const description = document.createElement('dd');
      description.textContent = value;
      info.append(term, description);
    }
  }

  // The output's file name: its C names, with the ending of what it holds. The glyph
  // set's text is a header with an include guard, declared or not; the GFXfont is
  // included after the library's header; u8g2's array is compiled on its own.
  function downloadName(options, declared) {
    const endings = {binary: 'bin', vlw: 'vlw', u8g2: 'c'};
    return `${declared}.${endings[options.output] || 'h'}`;
  }

  function showZoom() {
    const scale = Number(zoom.value);
    sample.style.width = `${sample.width * scale}px`;
    sample.style.height = `${sample.height * scale}px`;
  }

  function showSample(converted) {
    const drawn = converted.sample;
    sample.width = Math.max(drawn.width, 1);
    sample.height = Math.max(drawn.height, 1);
    showPixels(sample, drawn);
    showZoom();
    control('sample-note').textContent = converted.unshown;
    sample.setAttribute('aria-label', converted.unshown ? 'Sample: not drawn' :
      `Sample: "${sampleText.value}" in ${font.name}, ${drawn.width} × ${drawn.height} pixels`);
  }

  function fail(line) {
    error.textContent = line;
    answer = null;
    text.value = '';
    copy.disabled = true;
    download.disabled = true;
    showSample({sample: {width: 0, height: 0, rgba: new Uint8Array(0)}, unshown: ''});
  }

  // Converts the font for the controls' options, or tells what is wrong with them. With
  // onlySample, the output stays as it is shown and only the sample is drawn again.
  function convert(onlySample = false) {
    enableChoices();
    const line = commandArguments();
    control('command').textContent = ['displaytools', 'font', font ? font.name : 'FONT', ...line]
        .map(shellWord).join(' ');
    status.textContent = '';
    const options = module.fontOptions(line);
    if (options.error !== undefined) return fail(options.error);
    error.textContent = '';
    if (!font) return undefined;
    const converted = module.font(font.bytes, font.name, line,
        charsFile ? [charsFile.bytes] : [], sampleText.value);
    if (converted.error) return fail(converted.error);
    name.placeholder = converted.name;
    showSample(converted);
    if (onlySample && answer) return undefined;
    answer = showAnswer({text, copy, download}, converted.bytes,
        downloadName(options, converted.name),
        options.output === 'binary' || options.output === 'vlw', 'utf-8');
    return undefined;
  }

  async function load(file) {
    await countedAs(byId('fonts'), async () => {
      const bytes = await readFile(file);
      const facts = module.fontInfo(bytes, file.name, 0);
      font = {bytes, name: file.name, faces: facts.error ? 1 : facts.faces};
      face.value = '0';
      face.max = String(Math.max(font.faces - 1, 0));
      // A bitmap font is drawn at its own size unless another is chosen; a scalable one
      // needs a size.
      if (!facts.error && !facts.scalable) size.value = '';
      if (!facts.error && facts.scalable && !size.value) size.value = size.defaultValue;
      showInfo();
      convert();
    });
  }

  async function loadChars(file) {
    await countedAs(byId('fonts'), async () => {
      charsFile = {bytes: await readFile(file), name: file.name};
      control('chars-file-name').textContent = file.name;
      convert();
    });
  }

  acceptFiles(byId('fonts'), control('file'), load);
  control('chars-file').addEventListener('change', () => {
    if (control('chars-file').files.length > 0) loadChars(control('chars-file').files[0]);
  });
  control('chars-file-clear').addEventListener('click', () => {
    charsFile = null;
    control('chars-file').value = '';
    control('chars-file-name').textContent = '';
    convert();
  });
  const everyControl = [preset, ...choices.flatMap((choice) => choice.controls)]
      .filter((element) => element.type !== 'file' && element.type !== 'button');
  for (const element of everyControl) element.addEventListener('change', () => convert());
  for (const element of everyControl.filter((e) => e.tagName === 'INPUT' && e.type !== 'checkbox')) {
    element.addEventListener('input', () => convert());
  }
  face.addEventListener('change', showInfo);
  face.addEventListener('input', showInfo);
  sampleText.addEventListener('input', () => convert(true));
  zoom.addEventListener('change', showZoom);
  copy.addEventListener('click', async () => {
    await copyText(answer.text, text);
    status.textContent = 'Copied';
  });
  download.addEventListener('click', () => {
    save(answer.bytes, answer.name);
    status.textContent = 'Done';
  });
  for (const element of byId('fonts').querySelectorAll('select')) element.disabled = false;
  convert();
}

// The module's bytes from the base64 in converter.js, by a plain loop: many times faster
// than Uint8Array.from with a function called for each byte, which took most of the
// page's start.
function moduleBytes() {
  const binary = atob(displaytoolsModuleBytes);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

async function start() {
  const loading = byId('loading');
  try {
    const module = await createDisplaytoolsModule({wasmBinary: moduleBytes()});
    for (const control of document.querySelectorAll('input')) control.disabled = false;
    setUpMasks(module);
    setUpRgb565(module);
    setUpConvert(module);
    setUpFonts(module);
    loading.textContent = 'Ready.';
    document.body.dataset.ready = 'true';
  } catch (error) {
    loading.textContent = `The converter could not start in this browser: ${error}`;
  }
}

start();
