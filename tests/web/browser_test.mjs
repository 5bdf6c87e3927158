// The whole program in a real browser: the page in Debian's chromium, keys
// pressed as a person presses them, each screen compared pixel for pixel
// with the headless host's picture after the same keys.
//   node tests/web/browser_test.mjs SITE_FOLDER HEADLESS_PROGRAM DATA_FOLDER OUT_FOLDER
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { canvasPixels, press, startBrowser, waitForState } from './browser.mjs';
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
    for (const code of step.codes) {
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
