// The page's wiring: the virtual PC's devices on the page for each start of
// the program (keys, pointer, the on-screen keyboard's field, video, audio,
// speech, its waits), the page's language, the data files, the key strip and
// the app shell around them. The C++ side reaches the devices of its own
// start through its module object (browser.cpp); tools find the running
// start, its timing and the events its program took in window.elemarium.
/* global createElemarium */
import { createAppShell, keepForOffline } from './app_shell.js';
import { createAudio } from './audio.js';
import { createDataFiles } from './data_files.js';
import { createKeyStrip } from './key_strip.js';
import { createKeys } from './keys.js';
import { chooseLanguage, english, fetchCatalogue, languageFiles, pageText, useCatalogue } from './language.js';
import { createPointer } from './pointer.js';
import { createSpeech } from './accessibility.js';
import { createTypingField } from './typing_field.js';
import { createVideo } from './video.js';
import { createWaits } from './waits.js';

// The program's command line from the page's address: ?table=today shows
// today's table of 118 elements first (main.cpp takes it), ?plain the plain
// display.
function programArguments(query) {
  const table = query.get('table') === 'today' ? ['--table', 'today'] : [];
  return [...table, ...(query.has('plain') ? ['-'] : [])];
}

// How many of the events its program took a start keeps for tools.
const receivedKept = 64;

function remember(list, event) {
  list.push(event);
  if (list.length > receivedKept) list.shift();
}

// The devices of one start of the program. `onEnded()`: the program ended.
function createDevices({ canvas, accessibility, timing, received, onEnded }) {
  const audio = createAudio();
  const video = createVideo(canvas, timing);
  const speech = createSpeech(canvas, accessibility, timing);
  const waits = createWaits(() => keys.pending() || pointer.pending());
  const inputArrived = () => {
    video.inputArrived();
    waits.wake();
  };
  const pointer = createPointer({
    canvas,
    timing,
    onInput: inputArrived,
    onMouseUse: waits.wake,
    onTaken: (event) => remember(received.pointer, event),
    startAudio: audio.start,
    onTouchClick: () => typing.tapped(),
  });
  const keys = createKeys({
    canvas,
    timing,
    onInput: inputArrived,
    onKeyPress: audio.start,
    onTaken: (event) => remember(received.keys, event),
  });
  const typing = createTypingField(canvas, keys);
  let attached = true;

  // This start gives up the page: no more keys, presses, pictures or sound,
  // and its program waits for ever.
  function detach() {
    attached = false;
    for (const device of [waits, keys, pointer, typing, video, audio, speech]) device.detach();
  }

  // The program ended (browser.h's endHere): a promise that never settles.
  function end() {
    if (attached) onEnded();
    detach();
    return new Promise(() => {});
  }

  return { audio, video, speech, waits, pointer, keys, typing, program: { end }, detach };
}

// The page's language (language.js): resolves to its catalogue, null for
// English (or for a language whose catalogue could not be had: English then
// too, said in the console only, as is a ?lang the site has no catalogue of).
function pageLanguage() {
  const chosen = chooseLanguage(new URLSearchParams(location.search), navigator.languages || []);
  if (chosen.unknown) console.warn(`Elemarium has no language "${chosen.unknown}": it shows English.`);
  if (chosen.code === english) return null;
  return fetchCatalogue(chosen.code).then(
    (catalogue) => {
      useCatalogue(catalogue);
      return catalogue;
    },
    (error) => {
      console.warn(`Elemarium shows English: ${error.message}`);
      return null;
    },
  );
}

function main() {
  const canvas = document.getElementById('screen');
  const shell = createAppShell(canvas);

  // Opened as a file, the page may not fetch the program: it says how to serve it.
  if (location.protocol === 'file:') {
    document.getElementById('unserved').hidden = false;
    canvas.hidden = true;
    return;
  }
  const language = pageLanguage();
  // What needs the page's texts comes once they are in the page's language.
  const inLanguage = (then) => (language ? language.then(then) : then(null));
  if (typeof WebAssembly !== 'object') {
    canvas.hidden = true;
    inLanguage(() =>
      shell.say(pageText('Elemarium needs a browser with WebAssembly; this one has none or has it switched off.')),
    );
    return;
  }
  // Being compiled since compile_program.js ran, before this script.
  const code = window.elemariumCode || Promise.reject(new Error('compile_program.js has not run'));

  const labels = Array.from(document.querySelectorAll('#files label'));
  // What the program says and the text of its screen, for screen readers.
  const accessibility = {
    polite: document.getElementById('said-polite'),
    assertive: document.getElementById('said-assertive'),
    screenText: document.getElementById('screen-text'),
    leaveTo: labels[0].querySelector('input'),
  };
  let running = null;
  let catalogue = null; // of the language in use; null for English

  function start() {
    if (running) running.devices.detach();
    shell.showEnded(false);
    canvas.dataset.state = 'loading';
    // For tools: when the first frame came, when the program first waited
    // for input (its first screen is ready), and when the last key press,
    // press on the canvas, frame and utterance came (performance.now()).
    const timing = { firstFrameAt: 0, firstWaitAt: 0, lastKeyAt: 0, lastPointerAt: 0, lastFrameAt: 0, lastSaidAt: 0 };
    const received = { keys: [], pointer: [] };
    const devices = createDevices({ canvas, accessibility, timing, received, onEnded: () => shell.showEnded(true) });
    running = { number: running ? running.number + 1 : 1, timing, received, devices };
    window.elemarium = running;
    createElemarium({
      arguments: programArguments(new URLSearchParams(location.search)),
      // The program's texts in the page's language.
      catalogue: catalogue && catalogue.bytes,
      // The user's files, which the program holds in place of the bundled ones.
      dataFiles: dataFiles.list(),
      devices,
      // An instance of the code compiled while the page loaded.
      instantiateWasm: (imports, receive) => {
        code
          .then((compiled) => WebAssembly.instantiate(compiled, imports))
          .then(
            (instance) => receive(instance),
            (error) => shell.say(pageText('Could not load the program (elemarium.wasm): {1}', error.message)),
          );
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
    shell.afterFirstScreen(() => canvas.focus());
  }

  const dataFiles = createDataFiles({
    labels,
    bundledButton: document.getElementById('bundled'),
    say: shell.say,
    restart: start,
  });

  // The first start, in the page's language (`fetched`: its catalogue, null
  // for English), and what comes with its first screen.
  function begin(fetched) {
    catalogue = fetched;
    // What the program says and its screen's text carry the program's language.
    if (catalogue) {
      for (const part of [accessibility.polite, accessibility.assertive, accessibility.screenText]) {
        part.lang = catalogue.code;
      }
    }
    start();
    shell.afterFirstScreen(() => {
      createKeyStrip(document.getElementById('keys'), document.getElementById('show-keys'), (keyCode, key) =>
        running.devices.keys.pressKey(keyCode, key),
      );
      // Before the program has been used, a new build may take its place at
      // once; the offline worker keeps the files of the language in use.
      keepForOffline(
        () => !dataFiles.given() && !running.timing.lastKeyAt && !running.timing.lastPointerAt,
        catalogue ? languageFiles(catalogue.code) : [],
      );
    });
  }

  // elemarium.js comes after this script: the program starts once it has
  // run (and the page's language is there), in a task of its own, so that
  // the program's code, whose bytes the browser hands to its compiler
  // between tasks, is compiled by the time the runtime asks for it instead
  // of after the runtime's start.
  document.addEventListener('DOMContentLoaded', () => {
    if (typeof createElemarium !== 'function') {
      inLanguage(() => shell.say(pageText('Could not load elemarium.js: serve the whole folder of the page.')));
      return;
    }
    setTimeout(() => inLanguage(begin), 0);
  });
}

main();
