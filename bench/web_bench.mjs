// The page's figures in Debian's headless chromium on 127.0.0.1:
// - size: the site's files together (the page, the program, the manifests,
//   the icons, the service worker), gzipped (target: at most 110 kB), but
//   the files of each language but English (its catalogue and its app
//   manifest), which the page fetches only in that language: each language
//   apart;
// - first frame: navigation start to the first complete frame of the main
//   menu on the canvas, median of RUNS loads (target: at most 250 ms);
// - scripts: the page's script and the program's JavaScript (page.js,
//   elemarium.js) together, gzipped;
// - first screen: navigation start to the program's first wait for input
//   (the main menu ready), median of RUNS first visits, unthrottled and with
//   the CPU slowed 4 times as on a school laptop (targets: at most 120 ms
//   and 350 ms), against the browser's floor: the same page (its HTML and
//   CSS) fetching and compiling the same program's code from the same place
//   (its first script, compile_program.js: WebAssembly.compileStreaming) and
//   starting nothing, navigation start to the code compiled; the two take turns, each first in every other round,
//   and the median of the rounds' ratios is given beside the ratio of the
//   medians (target: the first screen within 1.2 times the floor); and of RUNS
//   reloads after a visit, online and offline (the service worker's cache;
//   target: offline no slower);
// - key to frame: a key press to the changed frame on the canvas, median of
//   RUNS presses, for a main-menu move, a table move and a formula opening
//   (target: within one 60 Hz frame, 16.7 ms);
// - key to utterance: a key press to what the program says of it in the
//   page's live region, median of RUNS presses, for a main-menu move and a
//   table move, beside the same presses' key to frame (target: within the
//   frame that shows the move, 16.7 ms);
// - click to frame: a mouse press on the canvas to the changed frame, median
//   of RUNS clicks, for a table cell clicked and a list row clicked (target:
//   as a key); and a formula closed by a click and by a key, to the list's
//   frame (the closing's own pauses are 205 ms: the rest is the time the
//   program takes to notice the press and redraw);
// - idle CPU: the browser's main-thread work while the main menu waits,
//   over IDLE_SECONDS (target: about 0).
//   node bench/web_bench.mjs [SITE_FOLDER]   (default build-web/site; sh scripts/web.sh builds it;
//                                             npm ci installs playwright-core)
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { clickAt, press, startBrowser, waitForState } from '../tests/web/browser.mjs';

const builtSite = process.argv[2] || 'build-web/site';
const runs = Number(process.env.RUNS || 10);
const idleSeconds = Number(process.env.IDLE_SECONDS || 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const timing = (page) => page.evaluate(() => ({ ...window.elemarium.timing }));

// The time from a key press to the frame it changed.
async function keyToFrame(page, code) {
  await press(page, code);
  const t = await timing(page);
  return t.lastFrameAt - t.lastKeyAt;
}

// The times from a key press to the frame it changed and to what the
// program said of it in a live region.
async function keyToFrameAndSaid(page, code) {
  await press(page, code);
  const t = await timing(page);
  const saidAt = await page.evaluate(() => window.elemarium.timing.lastSaidAt);
  return { frame: t.lastFrameAt - t.lastKeyAt, said: saidAt - t.lastKeyAt };
}

function reportKeyToSaid(what, presses) {
  const frame = median(presses.map((p) => p.frame));
  const said = median(presses.map((p) => p.said));
  console.log(`key to frame, ${what}: ${frame.toFixed(1)} ms median`);
  console.log(
    `key to utterance, ${what}: ${said.toFixed(1)} ms median` +
      ` (${presses.filter((p) => p.said <= p.frame).length} of ${presses.length} said by the move's frame)`,
  );
}

// The time from a mouse press on a place of the screen to the frame it changed.
async function clickToFrame(page, at) {
  await clickAt(page, at);
  const t = await timing(page);
  return t.lastFrameAt - t.lastPointerAt;
}

// A value of the page, read once it is there: the page is asked with a bare
// DevTools evaluation of `expression`, first after `pauseMs` and then every
// tenth of a second, never while it loads with a waiting function of the
// test tool's own (that puts a script of some size on the page's thread,
// 60 ms of it at 4x slowdown, ahead of the program's start).
async function valueOnceThere(session, expression, pauseMs) {
  await new Promise((done) => setTimeout(done, pauseMs));
  for (;;) {
    const { result } = await session.send('Runtime.evaluate', { expression, returnByValue: true });
    if (result.value) return result.value;
    await new Promise((done) => setTimeout(done, 100));
  }
}

// When the program first waited for input.
const firstWait =
  "document.getElementById('screen').dataset.state !== 'loading' && window.elemarium" +
  ' ? window.elemarium.timing.firstWaitAt : 0';
// When the floor's page had the program's code compiled.
const codeCompiled = 'window.codeCompiledAt || 0';

// The floor: the page with its scripts after the one that compiles the
// program's code (compile_program.js, kept as it is) swapped for one that notes
// when the code is compiled and starts nothing, in a copy of the site.
function siteWithFloor(site) {
  const folder = mkdtempSync(join(tmpdir(), 'elemarium-bench-'));
  cpSync(site, folder, { recursive: true });
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  const scripts =
    /(<script src="compile_program.js" defer><\/script>)\s*<script src="page.js" defer><\/script>\s*<script src="elemarium.js" defer><\/script>/;
  if (!scripts.test(page)) {
    throw new Error('index.html no longer loads compile_program.js, page.js and elemarium.js as the floor expects');
  }
  writeFileSync(join(folder, 'floor.html'), page.replace(scripts, '$1\n<script src="floor.js" defer></script>'));
  writeFileSync(
    join(folder, 'floor.js'),
    'window.elemariumCode.then(() => { window.codeCompiledAt = performance.now(); });\n',
  );
  return folder;
}

// A tab in a fresh profile of its own (a first visit: nothing cached, no
// service worker) that the test tool does not take as one of its pages: it
// gets only the commands sent to it here. The tool's own pages have the
// DevTools' script hooks on, which weigh on the page's start (the page's
// first error object alone took 3 ms instead of 0.1).
async function bareTab(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { browserContextId } = await cdp.send('Target.createBrowserContext', { disposeOnDetach: true });
  const { targetId } = await cdp.send('Target.createTarget', { url: 'about:blank', browserContextId });
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: false });
  const replies = new Map();
  let lastId = 0;
  cdp.on('Target.receivedMessageFromTarget', (event) => {
    const reply = JSON.parse(event.message);
    const settle = replies.get(reply.id);
    replies.delete(reply.id);
    if (settle) settle(reply);
  });
  return {
    send: (method, params = {}) =>
      new Promise((done, fail) => {
        const id = ++lastId;
        replies.set(id, (reply) =>
          reply.error ? fail(new Error(`${method}: ${reply.error.message}`)) : done(reply.result),
        );
        cdp
          .send('Target.sendMessageToTarget', { sessionId, message: JSON.stringify({ id, method, params }) })
          .catch(fail);
      }),
    close: async () => {
      await cdp.send('Target.closeTarget', { targetId });
      await cdp.send('Target.disposeBrowserContext', { browserContextId });
      await cdp.detach();
    },
  };
}

// Navigation start to `expression`'s time on a first visit, in a fresh tab
// with the CPU slowed `slowdown` times.
async function firstVisit(browser, url, slowdown, expression = firstWait) {
  const tab = await bareTab(browser);
  await tab.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await tab.send('Page.navigate', { url });
  const at = await valueOnceThere(tab, expression, 500 * slowdown);
  await tab.close();
  return at;
}

// The first screen and the floor at a CPU slowed `slowdown` times, taking turns.
async function againstFloor(browser, url, slowdown) {
  const times = { page: [], floor: [] };
  const visits = {
    page: () => firstVisit(browser, url, slowdown),
    floor: () => firstVisit(browser, `${url}floor.html`, slowdown, codeCompiled),
  };
  for (let i = 0; i < runs; ++i) {
    for (const which of i % 2 ? ['floor', 'page'] : ['page', 'floor']) times[which].push(await visits[which]());
  }
  const page = median(times.page);
  const floor = median(times.floor);
  // Each round's page against its own floor, which the machine's load of the moment weighs on alike.
  const paired = median(times.page.map((time, i) => time / times.floor[i]));
  console.log(
    `first screen, CPU slowed ${slowdown}x: ${page.toFixed(1)} ms median (${list(times.page)}); ` +
      `floor ${floor.toFixed(1)} ms (${list(times.floor)}); ${(page / floor).toFixed(2)} times the floor, ` +
      `${paired.toFixed(2)} the median of the rounds' ratios`,
  );
}

// Navigation start to the first screen of RUNS reloads online and RUNS
// offline, after a visit has let the service worker keep the site. The two
// take turns, each first in every other round, so that neither a change in
// the machine's load nor the reload before weighs on one more than the other.
async function reloads(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const times = { online: [], offline: [] };
  for (let i = 0; i < runs; ++i) {
    for (const mode of i % 2 ? ['offline', 'online'] : ['online', 'offline']) {
      await context.setOffline(mode === 'offline');
      await page.reload({ waitUntil: 'commit' });
      times[mode].push(await valueOnceThere(cdp, firstWait, 500));
    }
  }
  await context.close();
  return times;
}

const list = (values) => values.map((t) => t.toFixed(0)).join(' ');

const kB = (bytes) => (bytes / 1000).toFixed(1);
const partition = (list, test) => [list.filter(test), list.filter((item) => !test(item))];

const gzipped = (folder, files) =>
  files.reduce((sum, file) => sum + gzipSync(readFileSync(join(folder, file)), { level: 9 }).length, 0);

async function main() {
  const [catalogues, files] = partition(readdirSync(builtSite), (file) => file.endsWith('.catalogue'));
  const [, english] = partition(files, (file) => /^manifest\..+\.webmanifest$/.test(file));
  console.log(`size: ${kB(gzipped(builtSite, english))} kB gzipped (${english.join(', ')})`);
  const each = catalogues.map((catalogue) => {
    const code = catalogue.replace('.catalogue', '');
    return `${code} ${kB(gzipped(builtSite, [catalogue, `manifest.${code}.webmanifest`]))} kB`;
  });
  console.log(`a language's files, fetched only in that language: ${each.join(', ')} gzipped`);
  const scripts = ['page.js', 'elemarium.js'];
  console.log(`scripts: ${(gzipped(builtSite, scripts) / 1000).toFixed(1)} kB gzipped (${scripts.join(', ')})`);

  const site = siteWithFloor(builtSite);
  const { url, browser, close } = await startBrowser(site);
  try {
    const firstFrames = [];
    for (let i = 0; i < runs; ++i) {
      const page = await browser.newPage();
      await page.goto(url);
      await waitForState(page, 'waiting');
      firstFrames.push((await timing(page)).firstFrameAt);
      await page.close();
    }
    console.log(`first frame: ${median(firstFrames).toFixed(1)} ms median (${list(firstFrames)})`);

    for (const slowdown of [1, 4]) await againstFloor(browser, url, slowdown);
    const { online, offline } = await reloads(browser, url);
    console.log(
      `first screen after a reload: ${median(online).toFixed(1)} ms median online (${list(online)}), ` +
        `${median(offline).toFixed(1)} ms offline (${list(offline)})`,
    );

    const page = await browser.newPage();
    await page.goto(url);
    await waitForState(page, 'waiting');

    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () =>
      (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const before = await busy();
    await page.waitForTimeout(idleSeconds * 1000);
    const idle = (await busy()) - before;
    console.log(
      `idle CPU on the main menu: ${((100 * idle) / idleSeconds).toFixed(3)} % of one core over ${idleSeconds} s`,
    );

    const menu = [];
    for (let i = 0; i < runs; ++i) menu.push(await keyToFrameAndSaid(page, i % 2 ? 'ArrowUp' : 'ArrowDown'));
    reportKeyToSaid('main-menu move', menu);

    await press(page, 'KeyP');
    const table = [];
    for (let i = 0; i < runs; ++i) table.push(await keyToFrameAndSaid(page, i % 2 ? 'ArrowLeft' : 'ArrowRight'));
    reportKeyToSaid('table move', table);
    await press(page, 'Escape');

    await press(page, 'KeyF');
    const formula = [];
    for (let i = 0; i < runs; ++i) {
      formula.push(await keyToFrame(page, 'Enter'));
      await press(page, 'KeyX');
    }
    console.log(`key to frame, formula opening: ${median(formula).toFixed(1)} ms median`);

    const closedByKey = [];
    const closedByClick = [];
    for (let i = 0; i < runs; ++i) {
      await press(page, 'Enter');
      closedByKey.push(await keyToFrame(page, 'KeyX'));
      await press(page, 'Enter');
      closedByClick.push(await clickToFrame(page, { pixel: [300, 300] }));
    }
    console.log(`key to frame, formula closing: ${median(closedByKey).toFixed(1)} ms median`);
    console.log(`click to frame, formula closing: ${median(closedByClick).toFixed(1)} ms median`);

    const rows = [];
    for (let i = 0; i < runs; ++i) rows.push(await clickToFrame(page, { cell: [20, i % 2 ? 8 : 12] }));
    console.log(`click to frame, list row: ${median(rows).toFixed(1)} ms median`);
    await press(page, 'Escape');

    await press(page, 'KeyP');
    const cells = [];
    for (let i = 0; i < runs; ++i) cells.push(await clickToFrame(page, { pixel: [i % 2 ? 281 : 314, 183] }));
    console.log(`click to frame, table cell: ${median(cells).toFixed(1)} ms median`);
  } finally {
    await close();
    rmSync(site, { recursive: true, force: true });
  }
}

await main();
