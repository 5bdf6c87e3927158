// The page around the program: starts it on the canvas, and starts it again
// with the user's own data files, chosen or dropped on the page.
(function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
  const ended = document.getElementById('ended');
  const bundledButton = document.getElementById('bundled');
  const labels = Array.from(document.querySelectorAll('#files label'));
  const dataDirectory = '/data/';

  // The user's files by the program's name for them: { bytes } or { directory: true }.
  const userFiles = {};
  let running = null;

  function say(text) {
    message.textContent = text;
  }

  if (typeof WebAssembly !== 'object') {
    say('Elemarium needs a browser with WebAssembly; this one has none or has it switched off.');
    canvas.hidden = true;
    return;
  }

  // The user's files take the place of the bundled ones before the program starts.
  function placeUserFiles(module) {
    for (const name of Object.keys(userFiles)) {
      const path = dataDirectory + name;
      module.FS.unlink(path);
      if (userFiles[name].directory) module.FS.mkdir(path);
      else module.FS.writeFile(path, userFiles[name].bytes);
    }
  }

  function start() {
    if (running) running.elemariumHost.detach();
    ended.hidden = true;
    canvas.dataset.state = 'running';
    const module = {
      canvas: canvas,
      arguments: new URLSearchParams(location.search).has('plain') ? ['-'] : [],
      preRun: [() => placeUserFiles(module)],
      onEnded: () => {
        ended.hidden = false;
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    running = module;
    window.elemarium = module;  // for tools: the running instance and its host's timing
    createElemarium(module);
    canvas.focus();
  }

  function describe(name) {
    const file = userFiles[name];
    if (!file) return '(bundled)';
    if (file.directory) return '(your folder)';
    return '(your file, ' + file.bytes.length + ' bytes)';
  }

  function showChoices() {
    for (const label of labels) label.querySelector('span').textContent = describe(label.dataset.file);
    bundledButton.hidden = Object.keys(userFiles).length === 0;
  }

  function take(name, entry) {
    userFiles[name] = entry;
    showChoices();
    say('');
    start();
  }

  function readInto(name, file) {
    file.arrayBuffer().then(
      (buffer) => take(name, { bytes: new Uint8Array(buffer) }),
      () => say('Could not read ' + file.name + ': the browser cannot open it (a folder, or too large).'));
  }

  // The slot a dropped file goes into: the label it was dropped on, or the
  // one its name belongs to.
  function slotFor(target, fileName) {
    const label = target instanceof Element ? target.closest('#files label') : null;
    if (label) return label.dataset.file;
    const lower = fileName.toLowerCase();
    return labels.some((l) => l.dataset.file === lower) ? lower : null;
  }

  for (const label of labels) {
    const input = label.querySelector('input');
    input.addEventListener('change', () => {
      if (input.files.length > 0) readInto(label.dataset.file, input.files[0]);
      input.value = '';
    });
  }

  bundledButton.addEventListener('click', () => {
    for (const name of Object.keys(userFiles)) delete userFiles[name];
    showChoices();
    start();
  });

  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    for (const label of labels) label.classList.toggle('dropping', label.contains(event.target));
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    for (const label of labels) label.classList.remove('dropping');
    const items = Array.from(event.dataTransfer.items).filter((item) => item.kind === 'file');
    if (items.length === 0) return;
    for (const item of items) {
      const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      const file = item.getAsFile();
      const name = slotFor(event.target, entry ? entry.name : file.name);
      if (!name) {
        say('Drop ' + (entry ? entry.name : file.name) + ' on "Element data" or "Substance list".');
        continue;
      }
      if (entry && entry.isDirectory) take(name, { directory: true });
      else readInto(name, file);
    }
  });

  if (typeof createElemarium !== 'function') {
    say('Could not load elemarium.js: serve the whole folder of the page.');
    return;
  }
  start();
})();
