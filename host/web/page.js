// The page around the program: starts it on the canvas, and starts it again
// with the user's own data files, chosen or dropped on the page and checked
// first (data_files.js); the keys on screen (key_strip.js), the page's size
// following the visible part of the window, the files kept for use offline
// (offline.js).
(function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
  const ended = document.getElementById('ended');
  const bundledButton = document.getElementById('bundled');
  const labels = Array.from(document.querySelectorAll('#files label'));
  // What the program says and the text of its screen, for screen readers.
  const accessibility = {
    polite: document.getElementById('said-polite'),
    assertive: document.getElementById('said-assertive'),
    screenText: document.getElementById('screen-text'),
    leaveTo: labels[0].querySelector('input'),
  };

  // The user's files by the program's name for them: { fileName, bytes } or
  // { fileName, directory: true }.
  const userFiles = {};
  let running = null;

  // The page's own text, the key strip and the keyboard's focus wait for the
  // program's first screen: the first text laid out loads the page's fonts,
  // and each of them has the page laid out, which would hold that screen
  // back. They come when the program first leaves 'loading', or with a
  // message.
  const whenShown = [];
  const shown = () => document.body.classList.contains('shown');
  function showText() {
    if (shown()) return;
    document.body.classList.add('shown');
    for (const then of whenShown.splice(0)) then();
  }
  function afterFirstScreen(then) {
    if (shown()) then();
    else whenShown.push(then);
  }
  new MutationObserver((changes, observer) => {
    if (canvas.dataset.state === 'loading') return;
    showText();
    observer.disconnect();
  }).observe(canvas, { attributes: true, attributeFilter: ['data-state'] });

  function say(text) {
    message.textContent = text;
    if (text) showText();
  }

  // Opened as a file, the page may not fetch the program: it says how to serve it.
  if (location.protocol === 'file:') {
    document.getElementById('unserved').hidden = false;
    canvas.hidden = true;
    return;
  }

  if (typeof WebAssembly !== 'object') {
    say('Elemarium needs a browser with WebAssembly; this one has none or has it switched off.');
    canvas.hidden = true;
    return;
  }

  function start() {
    if (running) {
      running.elemariumHost.detach();
      running.elemariumSpeech.detach();
    }
    ended.hidden = true;
    canvas.dataset.state = 'loading';
    const module = {
      canvas: canvas,
      accessibility: accessibility,
      arguments: new URLSearchParams(location.search).has('plain') ? ['-'] : [],
      // The user's files, which the program holds in place of the bundled ones.
      dataFiles: Object.keys(userFiles).map((name) => ({ name: name, bytes: userFiles[name].bytes || null })),
      // An instance of the code compiled while the page loaded (program_code.js).
      instantiateWasm: (imports, receive) => {
        elemariumCode.then((code) => WebAssembly.instantiate(code, imports)).then(
          (instance) => receive(instance),
          (error) => say('Could not load the program (elemarium.wasm): ' + error.message));
        return {};
      },
      onEnded: () => {
        ended.hidden = false;
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    running = module;
    window.elemarium = module;  // for tools: the running instance and its host's timing
    createElemarium(module);
    afterFirstScreen(() => canvas.focus());
  }

  // Which file is in force for each of the program's names.
  function describe(name) {
    const file = userFiles[name];
    if (!file) return '(bundled)';
    if (file.directory) return '(your folder ' + file.fileName + ')';
    return '(your file ' + file.fileName + ', ' + file.bytes.length + ' bytes)';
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

  // A file that is plainly none of the program's is refused; those in force stay.
  function refuse(sentence) {
    say(sentence + ' The files in force stay.');
  }

  function readInto(name, file) {
    const tooLarge = dataFiles.sizeRefusal(file.name, file.size);
    if (tooLarge) {
      refuse(tooLarge);
      return;
    }
    file.arrayBuffer().then(
      (buffer) => {
        const bytes = new Uint8Array(buffer);
        const refusal = dataFiles.contentRefusal(file.name, bytes);
        if (refusal) refuse(refusal);
        else take(name, { fileName: file.name, bytes: bytes });
      },
      () => refuse('Could not read ' + file.name + ': the browser cannot open it (a folder, or too large).'));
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
      if (entry && entry.isDirectory) take(name, { fileName: entry.name, directory: true });
      else readInto(name, file);
    }
  });

  // The page fills what the window shows: less while an on-screen keyboard
  // covers part of it, so that the picture (and its search field) stays in
  // sight. A pinch zoom changes nothing. Until the visible part first
  // changes it is the whole window, the page's height without the setting
  // (asking the browser at once would lay out the page ahead of the program).
  function followVisibleHeight() {
    const view = window.visualViewport;
    document.documentElement.style.setProperty('--view-height', view.height * view.scale + 'px');
  }
  if (window.visualViewport) window.visualViewport.addEventListener('resize', followVisibleHeight);

  // elemarium.js comes after this script: the program starts once it has
  // run, in a task of its own, so that the program's code, whose bytes the
  // browser hands to its compiler between tasks, is compiled by the time the
  // runtime asks for it instead of after the runtime's start.
  document.addEventListener('DOMContentLoaded', () => {
    if (typeof createElemarium !== 'function') {
      say('Could not load elemarium.js: serve the whole folder of the page.');
      return;
    }
    setTimeout(() => {
      start();
      afterFirstScreen(() => {
        createKeyStrip(document.getElementById('keys'), document.getElementById('show-keys'),
                       (code, key) => running.elemariumHost.pressKey(code, key));
        // Before the program has been used, a new build may take its place at once.
        keepForOffline(() => {
          const timing = running.elemariumHost.timing;
          return Object.keys(userFiles).length === 0 && !timing.lastKeyAt && !timing.lastPointerAt;
        });
      });
    }, 0);
  });
})();
