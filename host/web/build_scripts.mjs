// The site's scripts, as the build makes them with esbuild:
//   node host/web/build_scripts.mjs page OUTPUT DEPFILE
//       the page's modules (main.js and what it imports, with what they
//       share with C++) as one script; DEPFILE names every file read
//   node host/web/build_scripts.mjs program FILE    the program's JavaScript (elemarium.js) with its
//                                                   names shortened, in place
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { build, transform } from 'esbuild';

import { sharedHeaders, sharedModuleSource } from './shared_with_cpp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const sourceRoot = resolve(here, '../..');
// The browsers the page runs in: those with WebAssembly's streaming compilation.
const target = ['chrome89', 'firefox89', 'safari15'];

// 'elemarium:shared-with-cpp', made from the C++ headers as the page is bundled.
const sharedWithCpp = {
  name: 'shared-with-cpp',
  setup(bundle) {
    bundle.onResolve({ filter: /^elemarium:shared-with-cpp$/ }, (args) => ({ path: args.path, namespace: 'shared' }));
    bundle.onLoad({ filter: /.*/, namespace: 'shared' }, () => ({
      contents: sharedModuleSource(sourceRoot),
      loader: 'js',
    }));
  },
};

// One classic script, run before elemarium.js; its names shortened.
async function page(output, depfile) {
  const { metafile } = await build({
    entryPoints: [resolve(here, 'main.js')],
    bundle: true,
    format: 'iife',
    minify: true,
    target,
    plugins: [sharedWithCpp],
    outfile: output,
    metafile: true,
    logLevel: 'warning',
  });
  const modules = Object.keys(metafile.inputs).filter((input) => !input.startsWith('shared:'));
  const inputs = [
    ...modules.map((input) => resolve(input)),
    resolve(here, 'shared_with_cpp.mjs'),
    ...sharedHeaders.map((header) => resolve(sourceRoot, header)),
  ];
  writeFileSync(depfile, `${output}: ${inputs.map((input) => input.replace(/ /g, '\\ ')).join(' ')}\n`);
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

const [what, ...paths] = process.argv.slice(2);
const steps = { page: { run: page, paths: 2 }, program: { run: program, paths: 1 } };
if (!steps[what] || paths.length !== steps[what].paths) {
  console.error('usage: node build_scripts.mjs page OUTPUT DEPFILE | program FILE');
  process.exit(2);
}
await steps[what].run(...paths);
