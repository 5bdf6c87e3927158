// What the browser tests share: a way through the program, the headless
// host's pictures of its steps, the canvas compared with them pixel for pixel,
// and the tally of checks.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { canvasPixels, press, waitForState } from './browser.mjs';
import { readPng } from './png.mjs';

const dataFiles = ['prvkyus.dat', 'vzorceus.ndx'];
const headless = { program: '', dataFolder: '', outFolder: '' };

// The headless program, the folder of the bundled data files and the folder
// its pictures go into.
export function useHeadless(program, dataFolder, outFolder) {
  Object.assign(headless, { program, dataFolder, outFolder });
  mkdirSync(outFolder, { recursive: true });
}

// A way through the program: the keys of each step as the page gets them
// (KeyboardEvent codes) and as the headless host's script names them.
export const walk = [
  { what: 'the main menu', codes: [], script: '' },
  {
    what: 'the periodic table walked to iron',
    codes: ['KeyP', 'ArrowDown', 'ArrowDown', 'ArrowDown', ...Array(7).fill('ArrowRight')],
    script: 'p Down Down Down Right Right Right Right Right Right Right',
  },
  { what: "iron's element box", codes: ['Enter'], script: 'Enter' },
  { what: 'the main menu after the table', codes: ['KeyX', 'Escape'], script: 'x Esc' },
  { what: 'the substance list', codes: ['KeyF'], script: 'f' },
  { what: 'the list found "caf"', codes: ['F7', 'KeyC', 'KeyA', 'KeyF', 'Enter'], script: 'F7 "caf" Enter' },
  { what: "caffeine's formula", codes: ['Enter'], script: 'Enter' },
  {
    what: 'a Czech letter typed into the search field',
    codes: ['KeyX', 'F7', 'Digit2'],
    script: 'x F7 2',
    blinks: true,
  },
  { what: 'the screen after Quit', codes: ['Escape', 'Escape', 'KeyQ'], script: 'Esc Esc q', ends: true },
];

// Where the pointer goes: the main menu's entries, iron's cell in the
// periodic table, a row of the substance list, the status line's
// "F7 - Search", a place of the formula screen, the top of the list's window,
// the main menu's Quit.
export const places = {
  periodicTable: { cell: [30, 8] },
  formulae: { cell: [30, 9] },
  iron: { pixel: [281, 183] },
  listRow5: { cell: [20, 10] },
  searchKey: { cell: [63, 25] },
  formula: { pixel: [300, 300] },
  listTitle: { cell: [20, 4] },
  quit: { cell: [30, 11] },
};
export const ironKeys = 'Down Down Down Right Right Right Right Right Right Right';

let passed = 0;
let failed = 0;
export function report(ok, what, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok' : 'FAILED'} - ${what}${detail ? ': ' + detail : ''}`);
}

// The headless host's pictures for the steps: one snapshot after each; the
// host started with `options` where given.
export function headlessPictures(name, steps, files = {}, options = []) {
  const folder = join(headless.outFolder, name);
  rmSync(folder, { recursive: true, force: true });
  const cwd = join(folder, 'data');
  mkdirSync(cwd, { recursive: true });
  for (const file of dataFiles) {
    if (files[file] !== undefined) writeFileSync(join(cwd, file), files[file]);
    else copyFileSync(join(headless.dataFolder, file), join(cwd, file));
  }
  const script = steps.map((step) => step.script).join(' snap ');
  execFileSync(headless.program, [...options, '--cwd', cwd, '--out', join(folder, 'expected'), '--keys', script], {
    stdio: 'ignore',
  });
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
export async function compareScreen(page, expected, what, blinks) {
  await page.evaluate((base64) => {
    window.expectedPicture = Uint8ClampedArray.from(atob(base64), (c) => c.charCodeAt(0));
    window.otherPhaseSeen = false;
  }, expected.rgba.toString('base64'));
  const matched = await page
    .waitForFunction(
      (mustBlink) => {
        const canvas = document.getElementById('screen');
        const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const wanted = window.expectedPicture;
        let same = shown.length === wanted.length;
        for (let i = 0; same && i < wanted.length; ++i) same = shown[i] === wanted[i];
        if (!same) window.otherPhaseSeen = true;
        return same && (!mustBlink || window.otherPhaseSeen);
      },
      blinks,
      { polling: 'raf', timeout: 10000 },
    )
    .then(
      () => true,
      () => false,
    );
  const difference = matched ? '' : differences(await canvasPixels(page), expected);
  report(!difference, what, difference);
  if (blinks) report(await page.evaluate(() => window.otherPhaseSeen), `${what}: the cursor blinks`);
}

// Takes the steps, comparing the screen after each with its picture; then
// `alsoCheck(page, step)`, where given.
export async function walkThrough(page, steps, pictures, alsoCheck = null) {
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
    if (alsoCheck) await alsoCheck(page, step);
  }
}

// Opens the page in a new tab (after `prepare(page)`) and waits for the program's first screen.
export async function openPage(browser, url, prepare = () => {}) {
  const page = await browser.newPage();
  await prepare(page);
  page.on('pageerror', (error) => report(false, 'the page runs without errors', error.message));
  await page.goto(url);
  await waitForState(page, 'waiting');
  return page;
}

export function garbage(length) {
  const bytes = Buffer.alloc(length);
  let state = 12345;
  for (let i = 0; i < length; ++i) {
    state = (state * 1103515245 + 12345) >>> 0;
    bytes[i] = state >>> 24;
  }
  return bytes;
}

// Text of an odd shape: the bytes of garbage() with its control bytes made
// spaces and line breaks, as no data file of the program is written.
export function oddText(length) {
  const bytes = garbage(length);
  for (let i = 0; i < length; ++i) {
    if (bytes[i] < 0x20) bytes[i] = bytes[i] < 0x04 ? 0x0a : 0x20;
  }
  return bytes;
}

// Prints the tally and ends the test with its outcome.
export function finish() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
