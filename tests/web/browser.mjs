// Debian's chromium driven by playwright-core, with the page served on
// 127.0.0.1: what the browser test and the browser benchmark share.
import { chromium } from 'playwright-core';

import { serveFolder } from '../../host/web/serve.mjs';

export const chromiumPath = '/usr/bin/chromium';
const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Serves the site folder and starts the browser; close() ends both.
export async function startBrowser(siteFolder) {
  const server = await serveFolder(siteFolder, 0);
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumFlags });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// A browser with a profile of its own in `userDataDir` (an empty folder), as
// people run it: what a test needs that a fresh incognito context lacks
// (installing the page as an app). Resolves to its browser context.
export function startProfile(userDataDir) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    args: chromiumFlags,
  });
}

// Resolves once the canvas shows the state ('waiting', 'running', 'ended').
export function waitForState(page, state, timeoutMs = 10000) {
  return page.waitForFunction((wanted) => document.getElementById('screen').dataset.state === wanted, state, {
    timeout: timeoutMs,
    polling: 'raf',
  });
}

// Waits until `check` (a function run in the page, which may be async)
// holds, across the page's reloads; resolves to whether it came to hold.
export async function waitInPage(page, check, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await page.evaluate(check).catch(() => false)) return true;
    await new Promise((done) => setTimeout(done, 100));
  }
  return false;
}

// Presses a key (a KeyboardEvent.code) and waits until the program waits for the next.
export async function press(page, code) {
  await page.keyboard.press(code);
  await waitForState(page, 'waiting');
}

// Where a place of the screen lies on the page: `cell` is a text cell
// [column 1-80, row 1-25] of a text screen, `pixel` a pixel [x, y] of the
// graphics screen; the middle of either, through the canvas's scaling.
export function pagePoint(page, { cell, pixel }) {
  const [x, y] = cell ? [(cell[0] - 1) * 8 + 4, (cell[1] - 1) * 16 + 8] : [pixel[0] + 0.5, pixel[1] + 0.5];
  return page.evaluate(
    ([pictureX, pictureY]) => {
      const canvas = document.getElementById('screen');
      const box = canvas.getBoundingClientRect();
      return {
        x: box.left + (pictureX * box.width) / canvas.width,
        y: box.top + (pictureY * box.height) / canvas.height,
      };
    },
    [x, y],
  );
}

// Clicks a place of the screen (see pagePoint) with a mouse button ('left',
// 'right') and waits until the program waits for the next.
export async function clickAt(page, at, button = 'left') {
  const { x, y } = await pagePoint(page, at);
  await page.mouse.click(x, y, { button });
  await waitForState(page, 'waiting');
}

// Taps a place of the screen (see pagePoint) with a finger and waits until
// the program waits for the next.
export async function tapAt(page, at) {
  const { x, y } = await pagePoint(page, at);
  await page.touchscreen.tap(x, y);
  await waitForState(page, 'waiting');
}

// The canvas at 1x: { width, height, rgba } with 4 bytes a pixel.
export async function canvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width, height, rgba: Buffer.from(base64, 'base64') };
}
