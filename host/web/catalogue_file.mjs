// A language's catalogue as the site holds it (language/catalogue_file.h),
// read for the page's own texts: by the page as it opens in that language,
// and by the build for the language's app manifest.

// The catalogue in a file's bytes: { code, pageTexts }, the page's own texts
// (context "page") by their English; null when the bytes are no catalogue
// file. `mark`: the mark a catalogue file begins with.
export function readCatalogueFile(bytes, mark) {
  // UTF-8 fields, each ended by a NUL byte: the mark, the language's code,
  // then each entry's context, original and translation.
  const fields = new TextDecoder().decode(bytes).split('\0');
  const afterTheLast = fields.pop();
  if (afterTheLast !== '' || fields[0] !== mark || !fields[1] || (fields.length - 2) % 3 !== 0) return null;
  const pageTexts = new Map();
  for (let at = 2; at < fields.length; at += 3) {
    if (fields[at] === 'page') pageTexts.set(fields[at + 1], fields[at + 2]);
  }
  return { code: fields[1], pageTexts };
}
