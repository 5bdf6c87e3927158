// The lint of the project's JavaScript (scripts/check-js.sh): the page's
// modules, which run in the browser, and the build's, tests' and
// benchmark's scripts, which run in node (the tests' and the benchmark's
// with functions that they hand to the page to run there).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
      'prefer-const': 'error',
      'no-var': 'error',
      eqeqeq: 'error',
    },
  },
  {
    files: ['host/web/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    files: ['tests/web/*.mjs', 'bench/web_bench.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
