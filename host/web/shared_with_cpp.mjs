// The numbers, names and records the page's scripts share with the C++
// side, read from the C++ headers that define them, so that each has one
// source: the build bundles them into the page as the module
// 'elemarium:shared-with-cpp' (build_scripts.mjs). A definition that is not
// found, or not understood, stops the build.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// Each header with the names the page takes from it.
const sources = [
  { header: 'host/web/page_crossing.h', names: ['ProgramState', 'KeyFlag', 'PointerKind', 'PagePointerRecord'] },
  { header: 'host/web/canvas_pointer.h', names: ['WheelUnit', 'pixelsPerTurn'] },
  { header: 'host/web/dom_keys.h', names: ['fullScreenKey'] },
  { header: 'language/catalogue_file.h', names: ['catalogueFileMark'] },
];

// The record's field types: their size (and alignment) in the program's
// memory, and how the page writes them.
const fieldTypes = {
  'std::int32_t': { size: 4, type: 'i32' },
  double: { size: 8, type: 'f64' },
};

const withoutComments = (text) => text.replace(/\/\/.*$/gm, '').replace(/\/\*[\s\S]*?\*\//g, '');

function only(matches, what) {
  if (matches.length !== 1) throw new Error(`${what}: ${matches.length === 0 ? 'not found' : 'defined twice'}`);
  return matches[0];
}

// enum [class] Name [: type] { a = 0, b = 1 }: { a: 0, b: 1 }.
function enumValues(body, what) {
  const values = {};
  for (const item of body
    .split(',')
    .map((text) => text.trim())
    .filter(Boolean)) {
    const [, name, value] = item.match(/^(\w+)\s*=\s*(\d+)$/) || [];
    if (!name) throw new Error(`${what}: "${item}" has no value written out`);
    values[name] = Number(value);
  }
  return values;
}

// struct Name { type field = ...; ... }: each field's offset and type, as
// the compiler lays them out (each aligned to its size), and the size.
function recordLayout(body, what) {
  const fields = {};
  let offset = 0;
  let alignment = 1;
  for (const line of body
    .split(';')
    .map((text) => text.trim())
    .filter(Boolean)) {
    const [, typeName, name] = line.match(/^([\w:]+)\s+(\w+)(\s*=.*)?$/) || [];
    const fieldType = fieldTypes[typeName];
    if (!fieldType) throw new Error(`${what}: the field "${line}" is not one the page can write`);
    offset = Math.ceil(offset / fieldType.size) * fieldType.size;
    fields[name] = { offset, type: fieldType.type };
    offset += fieldType.size;
    alignment = Math.max(alignment, fieldType.size);
  }
  return { fields, size: Math.ceil(offset / alignment) * alignment };
}

// The value of `name` as its header defines it: an enum, a record or a constant.
function definition(text, name, what) {
  const enums = [
    ...text.matchAll(new RegExp(`\\benum\\s+(?:class\\s+)?${name}\\s*(?::\\s*[\\w:]+\\s*)?\\{([^}]*)\\}`, 'g')),
  ];
  if (enums.length > 0) return enumValues(only(enums, what)[1], what);
  const records = [...text.matchAll(new RegExp(`\\bstruct\\s+${name}\\s*\\{([^}]*)\\}`, 'g'))];
  if (records.length > 0) return recordLayout(only(records, what)[1], what);
  const constant = only(
    [...text.matchAll(new RegExp(`\\bconstexpr\\s+[\\w:]+\\s+${name}\\s*=\\s*([^;]+);`, 'g'))],
    what,
  );
  const literal = constant[1].trim();
  if (/^\d+(\.\d+)?$/.test(literal)) return Number(literal);
  if (/^"[^"\\]*"$/.test(literal)) return literal.slice(1, -1);
  throw new Error(`${what}: ${literal} is no number or string written out`);
}

// Everything the page shares with the C++ side, by its C++ name, read from
// the headers under `sourceRoot`.
export function sharedWithCpp(sourceRoot) {
  const shared = {};
  for (const { header, names } of sources) {
    const text = withoutComments(readFileSync(join(sourceRoot, header), 'utf8'));
    for (const name of names) shared[name] = definition(text, name, `${name} in ${header}`);
  }
  return shared;
}

// The headers read, for the build to know when to bundle again.
export const sharedHeaders = sources.map((source) => source.header);

// The module the page's scripts import.
export function sharedModuleSource(sourceRoot) {
  const shared = sharedWithCpp(sourceRoot);
  return Object.keys(shared)
    .map((name) => `export const ${name} = ${JSON.stringify(shared[name])};\n`)
    .join('');
}
