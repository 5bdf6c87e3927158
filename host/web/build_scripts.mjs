// The site's scripts, as the build makes them with esbuild, and the app
// manifest of each language:
//   node host/web/build_scripts.mjs page OUTPUT DEPFILE LANGUAGES
//       the page's modules (main.js and what it imports, with what they
//       share with C++ and LANGUAGES, the codes of the site's catalogues
//       separated by commas) as one script; DEPFILE names every file read
//   node host/web/build_scripts.mjs script SOURCE OUTPUT   a script of the page run as it is
//                                                   (compile_program.js), its names shortened
//   node host/web/build_scripts.mjs program FILE    the program's JavaScript (elemarium.js) with its
//                                                   names shortened, in place
//   node host/web/build_scripts.mjs manifest MANIFEST CATALOGUE OUTPUT
//       the app manifest in the language of a catalogue file
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { build, transform } from 'esbuild';

import { readCatalogueFile } from './catalogue_file.mjs';
import { sharedHeaders, sharedModuleSource, sharedWithCpp } from './shared_with_cpp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const sourceRoot = resolve(here, '../..');
// The browsers the page runs in: those with WebAssembly's streaming compilation.
const target = ['chrome89', 'firefox89', 'safari15'];

// 'elemarium:shared-with-cpp', made from the C++ headers as the page is bundled.
const sharedWithCppModule = {
  name: 'shared-with-cpp',
  setup(bundle) {
    bundle.onResolve({ filter: /^elemarium:shared-with-cpp$/ }, (args) => ({ path: args.path, namespace: 'shared' }));
    bundle.onLoad({ filter: /.*/, namespace: 'shared' }, () => ({
      contents: sharedModuleSource(sourceRoot),
      loader: 'js',
    }));
  },
};

// 'elemarium:languages': the codes of the languages the site has catalogues of.
const siteLanguages = (codes) => ({
  name: 'languages',
  setup(bundle) {
    bundle.onResolve({ filter: /^elemarium:languages$/ }, (args) => ({ path: args.path, namespace: 'languages' }));
    bundle.onLoad({ filter: /.*/, namespace: 'languages' }, () => ({
      contents: `export const languages = ${JSON.stringify(codes)};\n`,
      loader: 'js',
    }));
  },
});

// One classic script, run before elemarium.js; its names shortened.
async function page(output, depfile, languages) {
  const { metafile } = await build({
    entryPoints: [resolve(here, 'main.js')],
    bundle: true,
    format: 'iife',
    minify: true,
    target,
    plugins: [sharedWithCppModule, siteLanguages(languages.split(',').filter(Boolean))],
    outfile: output,
    metafile: true,
    logLevel: 'warning',
  });
  const modules = Object.keys(metafile.inputs).filter((input) => !/^(shared|languages):/.test(input));
  const inputs = [
    ...modules.map((input) => resolve(input)),
    resolve(here, 'shared_with_cpp.mjs'),
    ...sharedHeaders.map((header) => resolve(sourceRoot, header)),
  ];
  writeFileSync(depfile, `${output}: ${inputs.map((input) => input.replace(/ /g, '\\ ')).join(' ')}\n`);
}

// A script that the page runs apart from page.js, minified.
async function script(source, output) {
  const { code } = await transform(readFileSync(source, 'utf8'), { minify: true, target });
  writeFileSync(output, code);
}

// Emscripten's JavaScript keeps its long local names: shortened, a fifth
// less of it to download. Its top-level createElemarium and every property
// keep their names. Its first line asks the browser to compile all of its
// functions while the file downloads (a compile hint; browsers without them
// read a comment): all of it runs as the program starts, which otherwise
// compiled them one by one then, holding the first screen back.
async function program(file) {
  const { code } = await transform(readFileSync(file, 'utf8'), {
    minify: true,
    target,
    banner: '//# allFunctionsCalledOnLoad',
  });
  writeFileSync(file, code);
}

// The app manifest in a catalogue's language: its `lang`, and its
// description from the catalogue (its English where the catalogue lacks it).
function manifest(template, catalogueFile, output) {
  const catalogue = readCatalogueFile(readFileSync(catalogueFile), sharedWithCpp(sourceRoot).catalogueFileMark);
  if (!catalogue) throw new Error(`${catalogueFile} is no catalogue file`);
  const english = JSON.parse(readFileSync(template, 'utf8'));
  const description = catalogue.pageTexts.get(english.description) || english.description;
  writeFileSync(output, JSON.stringify({ ...english, lang: catalogue.code, description }, null, 2) + '\n');
}

const [what, ...paths] = process.argv.slice(2);
const steps = {
  page: { run: page, paths: 3 },
  script: { run: script, paths: 2 },
  program: { run: program, paths: 1 },
  manifest: { run: manifest, paths: 3 },
};
if (!steps[what] || paths.length !== steps[what].paths) {
  console.error(
    'usage: node build_scripts.mjs page OUTPUT DEPFILE LANGUAGES | script SOURCE OUTPUT | program FILE | ' +
      'manifest MANIFEST CATALOGUE OUTPUT',
  );
  process.exit(2);
}
await steps[what].run(...paths);
