// The whole program in a real browser: the page in Debian's chromium, keys
// pressed, the mouse clicked and the screen tapped as a person does it, each
// screen compared pixel for pixel with the headless host's picture after the
// same keys (or the keys a click stands for).
//   node tests/web/browser_test.mjs SITE_FOLDER HEADLESS_PROGRAM DATA_FOLDER OUT_FOLDER
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { canvasPixels, clickAt, pagePoint, press, startBrowser, waitForState } from './browser.mjs';
import { readPng } from './png.mjs';

const [site, headless, dataFolder, outFolder] = process.argv.slice(2);
const dataFiles = ['prvkyus.dat', 'vzorceus.ndx'];

// A way through the program: the keys of each step as the page gets them
// (KeyboardEvent codes) and as the headless host's script names them.
const walk = [
  { what: 'the main menu', codes: [], script: '' },
  { what: 'the periodic table walked to iron',
    codes: ['KeyP', 'ArrowDown', 'ArrowDown', 'ArrowDown', ...Array(7).fill('ArrowRight')],
    script: 'p Down Down Down Right Right Right Right Right Right Right' },
  { what: "iron's element box", codes: ['Enter'], script: 'Enter' },
  { what: 'the main menu after the table', codes: ['KeyX', 'Escape'], script: 'x Esc' },
  { what: 'the substance list', codes: ['KeyF'], script: 'f' },
  { what: 'the list found "caf"', codes: ['F7', 'KeyC', 'KeyA', 'KeyF', 'Enter'], script: 'F7 "caf" Enter' },
  { what: "caffeine's formula", codes: ['Enter'], script: 'Enter' },
  { what: 'a Czech letter typed into the search field', codes: ['KeyX', 'F7', 'Digit2'], script: 'x F7 2',
    blinks: true },
  { what: 'the screen after Quit', codes: ['Escape', 'Escape', 'KeyQ'], script: 'Esc Esc q', ends: true },
];

// Where the pointer goes: the main menu's entries, iron's cell in the
// periodic table, a row of the substance list, the status line's
// "F7 - Search", a place of the formula screen, the top of the list's window.
const places = {
  periodicTable: { cell: [30, 8] },
  formulae: { cell: [30, 9] },
  iron: { pixel: [281, 183] },
  listRow5: { cell: [20, 10] },
  searchKey: { cell: [63, 25] },
  formula: { pixel: [300, 300] },
  listTitle: { cell: [20, 4] },
};
const ironKeys = 'Down Down Down Right Right Right Right Right Right Right';

const onScreenKeyboardFocused = (page) => page.evaluate(() => document.activeElement instanceof HTMLInputElement);

// The same way with the mouse, each step's clicks against the keys they stand for.
const mouseWalk = [
  { what: 'a click on a main-menu entry opens it as its hotkey does',
    act: (page) => clickAt(page, places.periodicTable), script: 'p' },
  { what: 'a click on a cell of the table moves the cursor there', act: (page) => clickAt(page, places.iron),
    script: ironKeys },
  { what: 'a second click on the cell opens its element box', act: (page) => clickAt(page, places.iron),
    script: 'Enter' },
  { what: 'a click closes the element box, a right click leaves the table',
    act: async (page) => {
      await clickAt(page, places.iron);
      await clickAt(page, places.iron, 'right');
    },
    script: 'x Esc' },
  { what: 'the substance list by a click', act: (page) => clickAt(page, places.formulae), script: 'f' },
  { what: 'a click on the status line\'s "F7 - Search" opens the search field',
    act: async (page) => {
      await clickAt(page, places.searchKey);
      await clickAt(page, places.listTitle);
      report(!(await onScreenKeyboardFocused(page)),
             'a mouse click on the search field\'s screen brings up no keyboard');
    },
    script: 'F7', blinks: true },
  { what: 'a turn of the wheel moves the bar three rows',
    act: async (page) => {
      await press(page, 'Escape');
      const { x, y } = await pagePoint(page, places.listRow5);
      await page.mouse.move(x, y);
      await page.mouse.wheel(0, 100);
      await waitForState(page, 'waiting');
    },
    script: 'Esc Down Down Down' },
  { what: 'a click on the window title does nothing, a double click on a row opens its formula',
    act: async (page) => {
      await clickAt(page, places.listTitle);
      const { x, y } = await pagePoint(page, places.listRow5);
      await page.mouse.dblclick(x, y);
      await waitForState(page, 'waiting');
    },
    script: 'Down Enter' },
  { what: 'a click closes the formula, a right click leaves the list',
    act: async (page) => {
      await clickAt(page, places.formula);
      await clickAt(page, places.listRow5, 'right');
    },
    script: 'x Esc' },
];

// The same way with a finger: a tap is one press; on the search field's
// screen a tap brings up the on-screen keyboard, whose characters, Backspace
// and Enter go into the field.
async function tapAt(page, at) {
  const { x, y } = await pagePoint(page, at);
  await page.touchscreen.tap(x, y);
  await waitForState(page, 'waiting');
}
const touchWalk = [
  { what: 'a tap on a main-menu entry', act: (page) => tapAt(page, places.periodicTable), script: 'p' },
  { what: 'a tap on a cell presses once: the cursor moves there', act: (page) => tapAt(page, places.iron),
    script: ironKeys },
  { what: 'a tap on the status line\'s "F7 - Search" opens the search field',
    act: async (page) => {
      await press(page, 'Escape');
      await tapAt(page, places.formulae);
      await tapAt(page, places.searchKey);
    },
    script: 'Esc f F7', blinks: true },
  { what: 'the on-screen keyboard types into the search field',
    act: async (page) => {
      await tapAt(page, places.listTitle);
      report(await onScreenKeyboardFocused(page),
             'a tap on the search field\'s screen brings up the on-screen keyboard');
      await page.keyboard.insertText('cafe');
      // Backspace as an on-screen keyboard gives it: a character gone from the field.
      await page.evaluate(() => {
        const field = document.activeElement;
        field.value = field.value.slice(0, -1);
        field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
      });
      await waitForState(page, 'waiting');
    },
    script: '"caf"', blinks: true },
  { what: 'the on-screen keyboard\'s Enter searches',
    act: async (page) => {
      await page.evaluate(() => {
        const enter = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true });
        document.activeElement.dispatchEvent(enter);
      });
      await waitForState(page, 'waiting');
      report(!(await onScreenKeyboardFocused(page)), 'the on-screen keyboard goes once the search field has closed');
    },
    script: 'Enter' },
];

let passed = 0;
let failed = 0;
function report(ok, what, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok' : 'FAILED'} - ${what}${detail ? ': ' + detail : ''}`);
}

// The headless host's pictures for the steps: one snapshot after each.
function headlessPictures(name, steps, files = {}) {
  const folder = join(outFolder, name);
  rmSync(folder, { recursive: true, force: true });
  const cwd = join(folder, 'data');
  mkdirSync(cwd, { recursive: true });
  for (const file of dataFiles) {
    if (files[file] !== undefined) writeFileSync(join(cwd, file), files[file]);
    else copyFileSync(join(dataFolder, file), join(cwd, file));
  }
  const script = steps.map((step) => step.script).join(' snap ');
  execFileSync(headless, ['--cwd', cwd, '--out', join(folder, 'expected'), '--keys', script], { stdio: 'ignore' });
  return steps.map((_, i) => readPng(join(folder, 'expected', `${String(i + 1).padStart(3, '0')}.png`)));
}

function differences(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `canvas ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0;
  let first = -1;
  for (let i = 0; i < expected.rgba.length; i += 4) {
    if (actual.rgba.compare(expected.rgba, i, i + 4, i, i + 4) !== 0) {
      if (first < 0) first = i / 4;
      ++count;
    }
  }
  if (count === 0) return '';
  return `${count} pixels differ, the first at (${first % expected.width}, ${Math.floor(first / expected.width)})`;
}

// Compares the canvas with the expected picture. A blinking cursor or
// blinking characters show the expected (on) phase about half the time: the
// page looks at every frame until the canvas shows it, and at the other
// phase as well where the screen blinks.
async function compareScreen(page, expected, what, blinks) {
  await page.evaluate((base64) => {
    window.expectedPicture = Uint8ClampedArray.from(atob(base64), (c) => c.charCodeAt(0));
    window.otherPhaseSeen = false;
  }, expected.rgba.toString('base64'));
  const matched = await page.waitForFunction((mustBlink) => {
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const wanted = window.expectedPicture;
    let same = shown.length === wanted.length;
    for (let i = 0; same && i < wanted.length; ++i) same = shown[i] === wanted[i];
    if (!same) window.otherPhaseSeen = true;
    return same && (!mustBlink || window.otherPhaseSeen);
  }, blinks, { polling: 'raf', timeout: 10000 }).then(() => true, () => false);
  const difference = matched ? '' : differences(await canvasPixels(page), expected);
  report(!difference, what, difference);
  if (blinks) report(await page.evaluate(() => window.otherPhaseSeen), `${what}: the cursor blinks`);
}

async function walkThrough(page, steps, pictures) {
  for (let i = 0; i < steps.length; ++i) {
    const step = steps[i];
    if (step.act) await step.act(page);
    for (const code of step.codes || []) {
      if (step.ends && code === step.codes[step.codes.length - 1]) await page.keyboard.press(code);
      else await press(page, code);
    }
    if (step.ends) {
      await waitForState(page, 'ended');
      const endedShown = await page.isVisible('#ended');
      report(endedShown, 'Quit shows that the program has ended');
    }
    await compareScreen(page, pictures[i], step.what, step.blinks);
  }
}

async function openPage(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => report(false, 'the page runs without errors', error.message));
  await page.goto(url);
  await waitForState(page, 'waiting');
  return page;
}

// A user's own data file given to the page: the program starts again with it
// and shows what the desktop shows for the same file.
async function userFileCase(browser, url, what, name, bytes, steps) {
  const pictures = headlessPictures(what.replace(/\W+/g, '-'), steps, { [name]: bytes });
  const page = await openPage(browser, url);
  await page.setInputFiles(`label[data-file="${name}"] input`, { name, mimeType: 'application/octet-stream', buffer: bytes });
  await page.waitForFunction((file) =>
    document.querySelector(`label[data-file="${file}"] span`).textContent.startsWith('(your file'), name);
  await waitForState(page, 'waiting');
  await walkThrough(page, steps.map((step, i) => ({ ...step, what: `${what}: ${step.what}` })), pictures);
  await page.close();
}

// On the main menu: a click on the black bar beside the picture reaches no
// screen; the arrow pointer hides a while after a key press and shows again
// when the mouse moves.
async function barAndArrowCase(page) {
  const host = () => page.evaluate(() => ({ ...window.elemarium.elemariumHost.timing }));
  const arrow = () => page.evaluate(() => getComputedStyle(document.getElementById('screen')).cursor);
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  report(box.left >= 20, 'the page shows bars beside the picture', `the picture starts at x ${box.left}`);
  const before = await host();
  await page.mouse.click(box.left / 2, box.top + box.height * 0.4);
  await page.mouse.click(box.left / 2, box.top + box.height * 0.4, { button: 'right' });
  report((await host()).lastPointerAt === before.lastPointerAt,
         'a click on the bar beside the picture presses nothing');
  const [menu] = headlessPictures('bar', [walk[0]]);
  await compareScreen(page, menu, 'the main menu after clicks on the bar');

  report(await arrow() !== 'none', 'the arrow shows while the mouse is used', await arrow());
  await press(page, 'ArrowDown');
  await press(page, 'ArrowUp');
  const hidden = await page.waitForFunction(() => getComputedStyle(document.getElementById('screen')).cursor === 'none',
                                            null, { timeout: 5000 }).then(() => true, () => false);
  report(hidden, 'the arrow hides a few seconds after a key press');
  await page.mouse.move(box.left + 10, box.top + 10);
  await page.mouse.move(box.left + 20, box.top + 20);
  report(await arrow() !== 'none', 'the arrow shows again when the mouse moves', await arrow());
}

function garbage(length) {
  const bytes = Buffer.alloc(length);
  let state = 12345;
  for (let i = 0; i < length; ++i) {
    state = (state * 1103515245 + 12345) >>> 0;
    bytes[i] = state >>> 24;
  }
  return bytes;
}

async function main() {
  mkdirSync(outFolder, { recursive: true });
  const { url, browser, close } = await startBrowser(site);
  try {
    await walkThrough(await openPage(browser, url), walk, headlessPictures('walk', walk));

    const mousePage = await openPage(browser, url);
    await walkThrough(mousePage, mouseWalk, headlessPictures('mouse', [walk[0], ...mouseWalk]).slice(1));
    await barAndArrowCase(mousePage);
    await mousePage.close();

    const touch = await browser.newContext({ hasTouch: true });
    await walkThrough(await openPage(touch, url), touchWalk,
                      headlessPictures('touch', [walk[0], ...touchWalk]).slice(1));
    await touch.close();

    const table = walk.slice(1, 3);
    await userFileCase(browser, url, 'garbage element data', 'prvkyus.dat', garbage(4000), [walk[0], ...table]);
    const list = [walk[0], walk[4]];
    await userFileCase(browser, url, 'an empty substance list', 'vzorceus.ndx', Buffer.alloc(0), list);
    await userFileCase(browser, url, 'a huge substance list', 'vzorceus.ndx', garbage(8 << 20),
                       [...list, walk[5]]);

    const withoutWasm = await browser.newPage();
    await withoutWasm.addInitScript(() => { delete window.WebAssembly; });
    await withoutWasm.goto(url);
    const sentence = await withoutWasm.textContent('#message');
    report(sentence.includes('needs a browser with WebAssembly'), 'a browser without WebAssembly is told so', sentence);

    const noScripts = await browser.newContext({ javaScriptEnabled: false });
    const plain = await noScripts.newPage();
    await plain.goto(url);
    const text = await plain.textContent('body');
    report(text.includes('needs JavaScript'), 'a browser with scripts off is told so');
    await noScripts.close();
  } finally {
    await close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

await main();
