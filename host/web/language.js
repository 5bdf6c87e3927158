// The page's language: chosen as the page opens (?lang=CODE outright, else
// the first of the browser's languages that the site has a catalogue of,
// else English), its catalogue fetched only then, and given to the program
// as it starts, so that the program shows and says its texts in it; the
// page's own texts, its `lang` and its app manifest follow it. English is
// the page as written, with nothing to fetch.
import { catalogueFileMark } from 'elemarium:shared-with-cpp';
import { languages } from 'elemarium:languages';

import { readCatalogueFile } from './catalogue_file.mjs';

export const english = 'en';

// The language in use and its page texts by their English.
const inUse = { code: english, pageTexts: new Map() };

// "cs-CZ", "de_AT", "CS" -> "cs"; null for a language without a catalogue.
function languageOf(code) {
  const part = code.split(/[-_.@]/)[0].toLowerCase();
  return part === english || languages.includes(part) ? part : null;
}

// { code }, or { code: english, unknown } for a ?lang the site has no
// catalogue of. `query`: the page's URLSearchParams; `preferred`: the
// browser's languages (navigator.languages), first the most wanted.
export function chooseLanguage(query, preferred) {
  if (query.has('lang')) {
    const asked = query.get('lang');
    return languageOf(asked) ? { code: languageOf(asked) } : { code: english, unknown: asked };
  }
  const first = preferred.map(languageOf).find(Boolean);
  return { code: first || english };
}

// The site's file of a language's catalogue (make_catalogues --files), and
// its app manifest; the files of a language but English, which the page
// fetches only in that language.
const catalogueFile = (code) => `${code}.catalogue`;
const manifestFile = (code) => (code === english ? 'manifest.webmanifest' : `manifest.${code}.webmanifest`);
export const languageFiles = (code) => [catalogueFile(code), manifestFile(code)];

// Resolves to the catalogue of `code`: { code, pageTexts, bytes }, the bytes
// for the program; rejects when it cannot be fetched or read.
export async function fetchCatalogue(code) {
  const file = catalogueFile(code);
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  const catalogue = readCatalogueFile(bytes, catalogueFileMark);
  if (!catalogue || catalogue.code !== code) throw new Error(`${file} is no catalogue of the language ${code}`);
  return { ...catalogue, bytes };
}

// Marks a page text in a table, translated with pageText where it is used.
export const noop = (text) => text;

// A text of the page in the language in use (its English where the
// catalogue lacks it), its numbered places {1}, {2}, ... filled with `places`.
export function pageText(text, ...places) {
  const translated = inUse.pageTexts.get(text) || text;
  return translated.replace(/\{(\d+)\}/g, (place, n) => (n >= 1 && n <= places.length ? String(places[n - 1]) : place));
}

// A number with `digits` decimals, as the language in use writes it.
export function decimal(value, digits) {
  return value.toLocaleString(inUse.code, {
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
    useGrouping: false,
  });
}

const folded = (text) => text.replace(/\s+/g, ' ').trim();

// The texts of index.html marked with data-tr="WHAT ...": "html" the
// element's content (its markup included), "text" its text before any
// element in it, any other word the attribute of that name; each, its blanks
// folded, a text of the catalogue (page_texts.awk lists them for it).
function translateMarked(root) {
  for (const element of root.querySelectorAll('[data-tr]')) {
    for (const what of element.dataset.tr.split(' ')) {
      if (what === 'html') element.innerHTML = pageText(folded(element.innerHTML));
      else if (what === 'text')
        element.firstChild.data = element.firstChild.data.replace(/\S[\s\S]*\S|\S/, (text) => pageText(folded(text)));
      else element.setAttribute(what, pageText(folded(element.getAttribute(what))));
    }
  }
}

// The language of a catalogue fetched: the page's texts, its `lang` and its
// app manifest in it.
export function useCatalogue({ code, pageTexts }) {
  Object.assign(inUse, { code, pageTexts });
  document.documentElement.lang = code;
  document.querySelector('link[rel="manifest"]').href = manifestFile(code);
  translateMarked(document);
}
