// The page in the pupil's language, in Debian's chromium: chosen by ?lang or
// by the browser's languages, only that language's catalogue fetched, the
// page's own texts, its lang and its app manifest in it, the program's
// screens as the headless host shows them in that language (--language),
// what a screen reader has of them and axe-core's rules; an unknown ?lang is
// English; after one visit the language works offline.
//   node tests/web/language_test.mjs SITE_FOLDER HEADLESS_PROGRAM DATA_FOLDER OUT_FOLDER
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readCatalogueFile } from '../../host/web/catalogue_file.mjs';
import { sharedWithCpp } from '../../host/web/shared_with_cpp.mjs';
import { accessibilityTree, axeViolations, liveText, nextFrame, treeText } from './accessibility.mjs';
import { press, startBrowser, waitForState, waitInPage } from './browser.mjs';
import { compareScreen, finish, headlessPictures, openPage, report, useHeadless, walk } from './screens.mjs';

const [site, headless, dataFolder, outFolder] = process.argv.slice(2);
const { catalogueFileMark } = sharedWithCpp(fileURLToPath(new URL('../..', import.meta.url)));
const pageTexts = (code) =>
  readCatalogueFile(readFileSync(join(site, `${code}.catalogue`)), catalogueFileMark).pageTexts;

// The page's texts marked for translation in index.html (language.js), in
// the page's order: each element's content, first text or attribute, its
// blanks folded.
const markedTexts = (page) =>
  page.$$eval('[data-tr]', (elements) =>
    elements.flatMap((element) =>
      element.dataset.tr.split(' ').map((what) => {
        const text =
          what === 'html' ? element.innerHTML : what === 'text' ? element.firstChild.data : element.getAttribute(what);
        return text.replace(/\s+/g, ' ').trim();
      }),
    ),
  );

// The languages of the page, of its live regions and of its screen's text.
const languages = (page) =>
  page.evaluate(() =>
    ['html', '#said-polite', '#said-assertive', '#screen-text'].map(
      (selector) => document.querySelector(selector).closest('[lang]').lang,
    ),
  );

// Opens the page in a browser context of its own, whose languages are
// `preferred` (navigator.languages, first the most wanted); notes the
// catalogues it fetches and what it warns of in the console.
async function openIn(browser, url, preferred) {
  const context = await browser.newContext({ locale: preferred[0] });
  await context.addInitScript((list) => Object.defineProperty(navigator, 'languages', { get: () => list }), preferred);
  const fetched = [];
  const warned = [];
  const page = await openPage(context, url, (tab) => {
    tab.on('request', (request) => {
      if (request.url().endsWith('.catalogue')) fetched.push(request.url().split('/').pop());
    });
    tab.on('console', (message) => warned.push(message.text()));
  });
  return { context, page, fetched, warned };
}

// The page fetches its catalogue, and fetches it again through the offline
// worker once it has one (for the worker to keep it): no other catalogue.
const onlyFetched = (fetched, file) => fetched.length > 0 && fetched.every((name) => name === file);

// What every page in a language shows: its lang everywhere, each marked text
// its catalogue's translation of the English page's text, the program's first
// screen as the headless host shows it in that language, the screen named
// and said in it, and nothing axe-core finds.
async function inLanguage(page, code, english, { screenName, said, line }, what) {
  const wanted = [code, code, code, code];
  report(
    JSON.stringify(await languages(page)) === JSON.stringify(wanted),
    `${what}: the page, its live regions and its screen's text are in "${code}"`,
    JSON.stringify(await languages(page)),
  );
  const translations = pageTexts(code);
  const marked = await markedTexts(page);
  const untranslated = english.filter((text, i) => marked[i] !== translations.get(text));
  report(
    marked.length === english.length && untranslated.length === 0,
    `${what}: each of the page's own ${english.length} texts is its translation`,
    untranslated.join(' | '),
  );
  const [menu] = headlessPictures(`language-${code}`, [walk[0]], {}, ['--language', code]);
  await compareScreen(page, menu, `${what}: the main menu as the headless host shows it in "${code}"`);
  await nextFrame(page);
  const tree = await accessibilityTree(page);
  const canvas = tree.find((node) => node.role === 'application');
  report(
    canvas && canvas.name === `Elemarium \u2014 ${screenName}`,
    `${what}: the canvas is named`,
    canvas && canvas.name,
  );
  const live = liveText(tree);
  report(live.assertive.includes(said), `${what}: the live region says "${said}"`, JSON.stringify(live));
  report(treeText(tree).split('\n').includes(line), `${what}: the screen's text reads "${line}"`);
  const violations = await axeViolations(page);
  report(violations.length === 0, `${what}: axe-core finds no violation`, JSON.stringify(violations));
}

const czech = {
  screenName: 'Hlavní nabídka',
  said: 'Periodická soustava prvků, 1 z 4',
  line: 'Vzorce organických látek',
};
const german = { screenName: 'Hauptmenü', said: 'Periodensystem, 1 von 4', line: 'Formeln organischer Stoffe' };

// ?lang=cs in an English browser: the page in Czech throughout, its key
// strip, its app manifest, its sentences with their numbers, and the
// program's search field.
async function czechCase(browser, url, english) {
  const { context, page, fetched } = await openIn(browser, `${url}?lang=cs`, ['en-US', 'en']);
  await inLanguage(page, 'cs', english, czech, '?lang=cs');
  report(onlyFetched(fetched, 'cs.catalogue'), '?lang=cs: only the Czech catalogue is fetched', fetched.join());

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return { href: link.getAttribute('href'), content: await (await fetch(link.href)).json() };
  });
  report(
    manifest.href === 'manifest.cs.webmanifest' &&
      manifest.content.lang === 'cs' &&
      manifest.content.description ===
        'Periodická soustava prvků a strukturní vzorce organických látek pro žáky a studenty.',
    '?lang=cs: the app manifest is the Czech one',
    JSON.stringify(manifest),
  );

  await page.click('#show-keys');
  const keys = await page.$$eval('#keys button', (buttons) =>
    buttons.map((button) => `${button.textContent}=${button.getAttribute('aria-label')}`),
  );
  report(
    keys.includes('PgUp=O stránku nahoru') && keys.includes('Esc=Escape') && keys.includes('\u2193=Dolů'),
    "?lang=cs: the key strip's keys are named in Czech",
    keys.join(' '),
  );

  const refusals = [
    {
      file: { name: 'ikona.png', mimeType: 'image/png', buffer: readFileSync(join(site, 'icon-192.png')) },
      says: 'ikona.png je obrázek PNG, ne textový soubor. Platné soubory zůstávají.',
    },
    {
      file: { name: 'velký.ndx', mimeType: 'text/plain', buffer: Buffer.alloc(3 << 19, 'A') },
      says: 'velký.ndx má 1,5 MB: žádný datový soubor programu Elemarium nemá víc než 1 MB. Platné soubory zůstávají.',
    },
  ];
  for (const { file, says } of refusals) {
    await page.setInputFiles('label[data-file="vzorceus.ndx"] input', file);
    await page.waitForFunction((name) => document.getElementById('message').textContent.startsWith(name), file.name);
    const sentence = await page.textContent('#message');
    report(sentence === says, `?lang=cs: the picker refuses ${file.name} in Czech`, sentence);
  }

  // The formulae (V in Czech), then the search field: the field for typed text is named in Czech.
  const [, search] = headlessPictures('language-cs-search', [walk[0], { script: 'v F7' }], {}, ['--language', 'cs']);
  await page.focus('#screen');
  await press(page, 'KeyV');
  await press(page, 'F7');
  await compareScreen(page, search, '?lang=cs: the search field as the headless host shows it in Czech', true);
  const tree = await accessibilityTree(page);
  report(
    tree.some((node) => node.role === 'textbox' && node.name === 'Text pro program'),
    '?lang=cs: the field for typed text is named in Czech',
  );
  await context.close();
}

// A Czech browser, and a browser whose first language the site lacks and
// whose second is German; an unknown ?lang is English whatever the browser
// prefers, and says so in the console only. English fetches no catalogue.
async function choiceCases(browser, url, english) {
  const czechBrowser = await openIn(browser, url, ['cs-CZ', 'cs']);
  await inLanguage(czechBrowser.page, 'cs', english, czech, 'a Czech browser');
  await czechBrowser.context.close();

  const germanSecond = await openIn(browser, url, ['pl-PL', 'de-AT', 'cs']);
  await inLanguage(germanSecond.page, 'de', english, german, 'a browser asking for Polish, then German');
  report(
    onlyFetched(germanSecond.fetched, 'de.catalogue'),
    'German: only the German catalogue is fetched',
    germanSecond.fetched.join(),
  );
  await germanSecond.context.close();

  const [menu] = headlessPictures('language-en', [walk[0]]);
  for (const [query, preferred, warning] of [
    ['?lang=xx', ['cs-CZ'], 'Elemarium has no language "xx": it shows English.'],
    ['?lang=en', ['de-DE'], null],
    ['', ['en-GB', 'cs'], null],
  ]) {
    const what = `${query || 'no ?lang'}, the browser asking for ${preferred.join(', ')}`;
    const { context, page, fetched, warned } = await openIn(browser, url + query, preferred);
    await compareScreen(page, menu, `${what}: the main menu in English`);
    report(
      (await languages(page)).every((code) => code === 'en') &&
        JSON.stringify(await markedTexts(page)) === JSON.stringify(english),
      `${what}: the page is English`,
    );
    report(fetched.length === 0, `${what}: no catalogue is fetched`, fetched.join());
    const said = warned.filter((text) => text.includes('language'));
    report(
      JSON.stringify(said) === JSON.stringify(warning ? [warning] : []),
      `${what}: the console says ${warning ? 'that the language is unknown' : 'nothing of the language'}`,
      said.join(' | '),
    );
    report(
      (await page.isHidden('#message')) || (await page.textContent('#message')) === '',
      `${what}: the page says nothing of it`,
    );
    await context.close();
  }
}

// After one visit in Czech, the page reloads and runs in Czech with the
// network off: the worker kept the Czech catalogue as it came through it.
async function offlineCase(browser, url, english) {
  const { context, page } = await openIn(browser, url, ['cs-CZ']);
  const kept = await waitInPage(
    page,
    async () =>
      navigator.serviceWorker.controller !== null &&
      Boolean(await caches.match('cs.catalogue')) &&
      Boolean(await caches.match('manifest.cs.webmanifest')),
  );
  report(kept, 'after one visit in Czech the worker keeps the Czech catalogue and manifest');
  const keptFiles = await page.evaluate(async () => {
    const cached = await Promise.all((await caches.keys()).map(async (name) => (await caches.open(name)).keys()));
    return cached.flat().map((request) => request.url.split('/').pop());
  });
  report(
    keptFiles.includes('page.js') &&
      keptFiles.includes('manifest.cs.webmanifest') &&
      !keptFiles.some((file) => /^(de\.catalogue|manifest\.de\.webmanifest)$/.test(file)),
    'the worker keeps no file of a language not chosen',
    keptFiles.join(' '),
  );
  await context.setOffline(true);
  await page.reload();
  await waitForState(page, 'waiting');
  await inLanguage(page, 'cs', english, czech, 'offline, reloaded');
  await context.close();
}

async function main() {
  useHeadless(headless, dataFolder, outFolder);
  const { url, browser, close } = await startBrowser(site);
  try {
    const englishPage = await openIn(browser, url, ['en-US']);
    const english = await markedTexts(englishPage.page);
    await englishPage.context.close();
    await czechCase(browser, url, english);
    await choiceCases(browser, url, english);
    await offlineCase(browser, url, english);
  } finally {
    await close();
  }
  finish();
}

await main();
