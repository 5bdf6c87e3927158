// The page as an app, in Debian's chromium: kept for use offline and updated
// by its service worker, served from a folder below the server's root,
// installable, usable on a phone with the finger alone, honest about its
// state, strict in what it runs, refusing what is plainly no data file,
// saying what to do when opened as a file or when its code cannot be
// fetched, and holding no file an older build left. Screens are compared
// pixel for pixel with the headless host's pictures.
//   node tests/web/app_test.mjs SITE_FOLDER HEADLESS_PROGRAM DATA_FOLDER OUT_FOLDER
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { serveFolder } from '../../host/web/serve.mjs';
import { sharedWithCpp } from '../../host/web/shared_with_cpp.mjs';
import { pagePoint, press, startBrowser, startProfile, tapAt, waitForState, waitInPage } from './browser.mjs';
import {
  compareScreen,
  finish,
  garbage,
  headlessPictures,
  ironKeys,
  openPage,
  places,
  report,
  useHeadless,
  walk,
  walkThrough,
} from './screens.mjs';

const [site, headless, dataFolder, outFolder] = process.argv.slice(2);
const shared = sharedWithCpp(fileURLToPath(new URL('../..', import.meta.url)));
const { PointerKind, WheelUnit, pixelsPerTurn } = shared;
const workerGenerator = fileURLToPath(new URL('../../host/web/service_worker.cmake', import.meta.url));

// Every page of the test reports what the Content-Security-Policy refused.
const refusedByPolicy = [];
function watchPolicy(page) {
  page.on('console', (message) => {
    if (message.text().includes('Content Security Policy')) refusedByPolicy.push(message.text());
  });
  return page;
}

const buildOf = (folder) => readFileSync(join(folder, 'service_worker.js'), 'utf8').match(/const build = '(\w+)'/)[1];
const controlled = () =>
  navigator.serviceWorker.controller !== null && document.getElementById('screen').dataset.state === 'waiting';

// The site in a folder below the server's root: after one visit it loads and
// runs with the network off, reload included; a second build served takes
// over after one reload, and the first build's cache is gone.
async function offlineCase(browser, root, url) {
  const folder = join(root, 'chemie', 'elemarium');
  cpSync(site, folder, { recursive: true });
  const context = await browser.newContext();
  const page = await openPage(context, `${url}chemie/elemarium/`, watchPolicy);
  report(await waitInPage(page, controlled), 'after one visit the service worker serves the page');
  const pictures = headlessPictures('offline', walk);
  await compareScreen(page, pictures[0], 'the main menu served from a folder below the root');

  await context.setOffline(true);
  await page.reload();
  await waitForState(page, 'waiting');
  await walkThrough(page, walk, pictures);
  await context.setOffline(false);

  const firstBuild = buildOf(folder);
  const indexPath = join(folder, 'index.html');
  writeFileSync(
    indexPath,
    readFileSync(indexPath, 'utf8').replace('<title>Elemarium</title>', '<title>Elemarium, second build</title>'),
  );
  execFileSync('cmake', [`-DSITE_DIR=${resolve(folder)}`, '-P', workerGenerator]);
  const secondBuild = buildOf(folder);
  report(secondBuild !== firstBuild, 'a changed file names a new build', `${firstBuild} ${secondBuild}`);
  await page.reload();
  const updated = await waitInPage(
    page,
    () => document.title === 'Elemarium, second build' && document.getElementById('screen').dataset.state === 'waiting',
  );
  report(updated, 'the second build runs after one reload');
  const caches = await page.evaluate(() => caches.keys());
  report(caches.length === 1 && caches[0].endsWith(secondBuild), "the first build's cache is gone", caches.join(', '));
  await context.setOffline(true);
  await page.reload();
  await waitForState(page, 'waiting');
  report((await page.title()) === 'Elemarium, second build', 'the second build runs offline');
  await compareScreen(page, pictures[0], "the second build's main menu offline");
  await context.close();
}

// What chromium finds missing for installing the page as an app: nothing.
async function installableCase(url) {
  const profile = join(outFolder, 'profile');
  rmSync(profile, { recursive: true, force: true });
  const context = await startProfile(profile);
  const page = await openPage(context, url, watchPolicy);
  await waitInPage(page, controlled);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  report(
    installabilityErrors.length === 0,
    'chromium finds the page installable',
    JSON.stringify(installabilityErrors),
  );
  const manifest = await cdp.send('Page.getAppManifest');
  report(manifest.errors.length === 0, 'the manifest reads without errors', JSON.stringify(manifest.errors));
  await context.close();
}

// A finger on a phone's screen: a swipe up or a long press, through the
// DevTools protocol's touch events.
async function touchPath(page, points, holdMs = 0) {
  const cdp = await page.context().newCDPSession(page);
  const [first, ...rest] = points;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  for (const point of rest) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
  if (holdMs) await new Promise((done) => setTimeout(done, holdMs));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

const doubleClickMs = 500;

// The pointer events the program took since the last `forget`.
const receivedPointer = (page) => page.evaluate(() => window.elemarium.received.pointer);
const forgetPointer = (page) =>
  page.evaluate(() => {
    window.elemarium.received.pointer.length = 0;
  });

// The picture's pixel where a pointer event the program took lies.
const pixelOf = (event) => [
  Math.floor((event.x * event.pictureWidth) / event.boxWidth),
  Math.floor((event.y * event.pictureHeight) / event.boxHeight),
];

async function tapKey(page, code) {
  await page.locator(`#keys button[data-code="${code}"]`).tap();
  await waitForState(page, 'waiting');
}

// A pupil's tasks on a phone held upright, with taps, the key strip and the
// on-screen keyboard alone; each screen against the headless host's after
// the keys or clicks the finger stands for.
const phoneWalk = [
  { what: 'the periodic table by a tap', act: (page) => tapAt(page, places.periodicTable), script: 'p' },
  {
    what: "a tap on iron, Enter on the strip: iron's box",
    act: async (page) => {
      // On a phone's small picture iron lies near the menu's entry: a tap
      // there soon after would complete a double click, as a desktop counts them.
      await page.waitForTimeout(doubleClickMs);
      await tapAt(page, places.iron);
      await tapKey(page, 'Enter');
    },
    script: `${ironKeys} Enter`,
  },
  { what: 'Esc on the strip closes the box', act: (page) => tapKey(page, 'Escape'), script: 'Esc' },
  {
    what: 'a long press leaves the table',
    act: async (page) => {
      const { x, y } = await pagePoint(page, places.iron);
      await forgetPointer(page);
      await touchPath(page, [{ x, y }], 800);
      await waitForState(page, 'waiting');
      const events = await receivedPointer(page);
      const [pixelX, pixelY] = events.length === 1 ? pixelOf(events[0]) : [];
      report(
        events.length === 1 &&
          events[0].kind === PointerKind.rightPress &&
          Math.abs(pixelX - places.iron.pixel[0]) <= 1 &&
          Math.abs(pixelY - places.iron.pixel[1]) <= 1,
        'the long press reaches the program as one right press where the finger rested',
        JSON.stringify(events),
      );
    },
    script: 'Esc',
  },
  { what: 'the substance list by a tap', act: (page) => tapAt(page, places.formulae), script: 'f' },
  {
    what: 'a swipe up the list turns the wheel twice: six rows down',
    act: async (page) => {
      const { x, y } = await pagePoint(page, places.listRow5);
      const turn = (await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().height)) / 8;
      await forgetPointer(page);
      await touchPath(page, [
        { x, y },
        { x, y: y - 12 },
        { x, y: y - 12 - turn },
      ]);
      await waitForState(page, 'waiting');
      // The finger's travel, in the wheel's pixels: a turn for each eighth of the picture's height.
      const travelled = ((12 + turn) * pixelsPerTurn) / turn;
      const events = await receivedPointer(page);
      const turned = events.reduce((sum, event) => sum + event.wheelDelta, 0);
      report(
        events.length === 2 &&
          events.every(
            (event) => event.kind === PointerKind.wheel && event.wheelUnit === WheelUnit.pixel && event.wheelDelta > 0,
          ) &&
          Math.abs(turned - travelled) < 0.5,
        'the swipe reaches the program as wheel turns down the list, as far as the finger went',
        JSON.stringify(events),
      );
    },
    script: 'Down Down Down Down Down Down',
  },
  {
    what: 'F7 on the strip, "caf" on the on-screen keyboard, Enter on the strip',
    act: async (page) => {
      await tapKey(page, 'F7');
      await tapAt(page, places.listTitle);
      await page.keyboard.insertText('caf');
      await waitForState(page, 'waiting');
      await tapKey(page, 'Enter');
    },
    script: 'F7 "caf" Enter',
  },
  { what: "caffeine's formula by Enter on the strip", act: (page) => tapKey(page, 'Enter'), script: 'Enter' },
  {
    what: 'back to the main menu by Esc on the strip',
    act: async (page) => {
      await tapKey(page, 'Escape');
      await tapKey(page, 'Escape');
    },
    script: 'Esc Esc',
  },
  {
    what: 'the screen after a tap on Quit',
    act: async (page) => {
      const { x, y } = await pagePoint(page, places.quit);
      await page.touchscreen.tap(x, y);
      await waitForState(page, 'ended');
    },
    script: 'q',
  },
];

async function phoneCase(browser, url) {
  const phone = await browser.newContext({
    viewport: { width: 390, height: 844 },
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 3,
  });
  const page = await openPage(phone, url, watchPolicy);
  const layout = await page.evaluate(() => ({
    picture: document.getElementById('screen').getBoundingClientRect().toJSON(),
    strip: document.getElementById('keys').getBoundingClientRect().toJSON(),
    keys: Array.from(document.querySelectorAll('#keys button'), (b) => b.getBoundingClientRect().toJSON()),
  }));
  report(
    layout.picture.width >= 0.95 * 390,
    "upright, the picture fills the phone's width",
    `${layout.picture.width} CSS pixels`,
  );
  report(
    layout.keys.length === 9 && layout.strip.top >= layout.picture.bottom && layout.strip.bottom <= 844,
    'the key strip shows below the picture',
    JSON.stringify(layout.strip),
  );
  report(
    layout.keys.every((key) => key.width >= 44 && key.height >= 44),
    'the keys are sized for fingers',
    layout.keys.map((key) => `${key.width}x${key.height}`).join(' '),
  );
  await walkThrough(page, phoneWalk, headlessPictures('phone', [walk[0], ...phoneWalk]).slice(1));

  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.documentElement.style.getPropertyValue('--view-height') === '390px');
  const lying = await page.evaluate(() => ({
    picture: document.getElementById('screen').getBoundingClientRect().toJSON(),
    strip: document.getElementById('keys').getBoundingClientRect().toJSON(),
  }));
  report(
    lying.picture.height >= 0.95 * 390 && lying.strip.left >= lying.picture.right,
    "lying, the picture fills the phone's height, the keys beside it",
    JSON.stringify(lying),
  );
  // An on-screen keyboard leaves the top of the window in sight: the picture
  // (and the search field on it) shrinks into what is left.
  await page.setViewportSize({ width: 844, height: 150 });
  await page.waitForFunction(() => document.documentElement.style.getPropertyValue('--view-height') === '150px');
  const squeezed = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  report(
    squeezed.top >= 0 && squeezed.bottom <= 150,
    'with an on-screen keyboard up, the picture stays in sight',
    JSON.stringify(squeezed),
  );
  await phone.close();

  const desktop = await openPage(browser, url, watchPolicy);
  report(await desktop.isHidden('#keys'), 'without a touch screen the key strip hides');
  await desktop.click('#show-keys');
  await desktop.locator('#keys button[data-code="ArrowDown"]').click();
  await waitForState(desktop, 'waiting');
  const [, down] = headlessPictures('strip', [walk[0], { script: 'Down' }]);
  await compareScreen(desktop, down, 'asked for, the strip shows and its keys press');
  // Each key of the strip, clicked in the periodic table (where none of
  // them ends the program): the program gets that key pressed and let go.
  await press(desktop, 'KeyP');
  for (const code of [
    'ArrowRight',
    'ArrowLeft',
    'ArrowDown',
    'ArrowUp',
    'PageDown',
    'PageUp',
    'F7',
    'Enter',
    'Escape',
  ]) {
    await desktop.evaluate(() => {
      window.elemarium.received.keys.length = 0;
    });
    await desktop.locator(`#keys button[data-code="${code}"]`).click();
    await waitForState(desktop, 'waiting');
    const got = await desktop.evaluate(() => window.elemarium.received.keys);
    report(
      got.length === 2 &&
        got.every((event) => event.code === code) &&
        got[0].flags === 0 &&
        got[1].flags === shared.KeyFlag.keyReleased,
      `the strip's ${code} reaches the program as that key pressed and let go`,
      JSON.stringify(got),
    );
  }
  await desktop.close();
}

// The pickers refuse what is plainly no data file, with a sentence naming
// what is wrong, and the program keeps running on the files in force.
async function pickerCase(browser, url) {
  const page = await openPage(browser, url, watchPolicy);
  const bigFile = join(outFolder, 'thirty-megabytes.ndx');
  writeFileSync(bigFile, Buffer.alloc(30 << 20, 'A'));
  const cases = [
    {
      what: 'a PNG picture',
      slot: 'prvkyus.dat',
      file: { name: 'icon.png', mimeType: 'image/png', buffer: readFileSync(join(site, 'icon-192.png')) },
      says: 'icon.png is a PNG picture, not a text file.',
    },
    {
      what: 'random bytes',
      slot: 'vzorceus.ndx',
      file: { name: 'noise.ndx', mimeType: 'application/octet-stream', buffer: garbage(4000) },
      says: 'noise.ndx is not a text file: its byte ',
    },
    {
      what: 'a 30 MB file',
      slot: 'vzorceus.ndx',
      file: bigFile,
      says: 'thirty-megabytes.ndx is 30.0 MB: no data file of Elemarium is larger than 1 MB.',
    },
  ];
  const [menu] = headlessPictures('picker', [walk[0]]);
  const program = () => page.evaluate(() => window.elemarium.number);
  const started = await program();
  for (const { what, slot, file, says } of cases) {
    await page.evaluate(() => {
      document.getElementById('message').textContent = '';
    });
    await page.setInputFiles(`label[data-file="${slot}"] input`, file);
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    const sentence = await page.textContent('#message');
    report(
      sentence.startsWith(says) && sentence.endsWith('The files in force stay.'),
      `the picker refuses ${what} with a sentence`,
      sentence,
    );
    const inForce = await page.$$eval('#files label span', (spans) => spans.map((span) => span.textContent));
    report(
      inForce.every((text) => text === '(bundled)') && (await program()) === started,
      `refused ${what}, the bundled data stays in force and the program runs on`,
      inForce.join(' '),
    );
  }
  await compareScreen(page, menu, 'the main menu after the refusals');
  rmSync(bigFile);
  await page.close();
}

// The canvas says 'loading' until the program first waits for input, even
// when a key comes before that; the program then takes it. The page's own
// text comes with the first screen.
async function stateCase(browser, url) {
  const page = await browser.newPage();
  watchPolicy(page);
  let release;
  const held = new Promise((done) => {
    release = done;
  });
  await page.route('**/elemarium.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  const before = await page.getAttribute('#screen', 'data-state');
  await page.focus('#screen');
  await page.keyboard.press('ArrowDown');
  const afterKey = await page.getAttribute('#screen', 'data-state');
  report(
    before === 'loading' && afterKey === 'loading',
    'the canvas says loading while the program loads',
    `${before}, after a key ${afterKey}`,
  );
  report(await page.isHidden('#files'), "the page's text waits while the program loads");
  release();
  await waitForState(page, 'waiting');
  report(await page.isVisible('#files'), "the page's text shows with the first screen");
  const [, down] = headlessPictures('loading', [walk[0], { script: 'Down' }]);
  await compareScreen(page, down, 'a key pressed while loading reaches the program');
  await page.close();
}

// When the program's code cannot be fetched, the page says so.
async function missingCodeCase(browser, url) {
  const page = await browser.newPage();
  await page.route('**/elemarium.wasm', (route) => route.abort());
  await page.goto(url);
  const said = await waitInPage(
    page,
    () => {
      const message = document.getElementById('message');
      return message.checkVisibility() && message.textContent.startsWith('Could not load the program (elemarium.wasm)');
    },
    10000,
  );
  report(
    said,
    'without its code the page says that the program could not be loaded',
    await page.textContent('#message'),
  );
  await page.close();
}

// A build written over an older one's folder removes what is no longer part
// of the site, so that its worker does not keep it.
function staleFilesCase(root) {
  const folder = join(root, 'stale');
  cpSync(site, folder, { recursive: true });
  writeFileSync(join(folder, 'old_part.js'), '// left by an older build\n');
  const siteFiles = readdirSync(site).filter((file) => file !== 'service_worker.js');
  execFileSync('cmake', [
    `-DSITE_DIR=${resolve(folder)}`,
    `-DSITE_FILES=${siteFiles.join(',')}`,
    '-P',
    workerGenerator,
  ]);
  const worker = readFileSync(join(folder, 'service_worker.js'), 'utf8');
  report(
    !existsSync(join(folder, 'old_part.js')) &&
      !worker.includes('old_part.js') &&
      siteFiles.every((file) => existsSync(join(folder, file)) && worker.includes(`'${file}'`)),
    'a file an older build left is removed from the site and not kept offline',
  );
}

// The policy holds: the page ran without anything refused, while an inline
// script is refused (and would be reported).
async function policyCase(browser, url) {
  const page = await openPage(browser, url, watchPolicy);
  const header = (await page.request.get(url)).headers()['content-security-policy'] || '';
  report(header.includes("script-src 'self' 'wasm-unsafe-eval'"), 'the server sends the policy', header);
  report(refusedByPolicy.length === 0, 'the policy refuses nothing the page does', refusedByPolicy.join(' | '));
  const ran = await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.body.append(script);
    return window.inlineRan === true;
  });
  await page.waitForTimeout(200);
  report(!ran && refusedByPolicy.length > 0, 'an inline script is refused and reported');
  await page.close();
}

// Opened as a file, the page says that it must be served, and how.
async function fileCase(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(resolve(site, 'index.html')).href);
  const shown = await page.isVisible('#unserved');
  const sentence = shown ? (await page.textContent('#unserved')).replace(/\s+/g, ' ') : '';
  report(
    sentence.includes('must be served') &&
      sentence.includes('sh scripts/web.sh serve') &&
      (await page.isHidden('#screen')),
    'opened as a file, the page says how to serve it',
    sentence,
  );
  await page.close();
}

async function main() {
  useHeadless(headless, dataFolder, outFolder);
  const root = join(outFolder, 'server-root');
  rmSync(root, { recursive: true, force: true });
  mkdirSync(root, { recursive: true });
  const rootServer = await serveFolder(root, 0);
  const { url, browser, close } = await startBrowser(site);
  try {
    await stateCase(browser, url);
    await missingCodeCase(browser, url);
    await pickerCase(browser, url);
    await installableCase(url);
    await phoneCase(browser, url);
    await fileCase(browser);
    staleFilesCase(root);
    await offlineCase(browser, root, `http://127.0.0.1:${rootServer.address().port}/`);
    await policyCase(browser, url);
  } finally {
    await close();
    rootServer.close();
  }
  finish();
}

await main();
