// The program's code, fetched and compiled as soon as the page has been
// read, while elemarium.js loads and runs; page.js makes an instance of it
// for each start of the program. Where a server gives
// .wasm files another type, compiling as the bytes arrive is refused: the
// code is then compiled once all its bytes are there.
const elemariumCode = (function () {
  'use strict';
  if (typeof WebAssembly !== 'object' || location.protocol === 'file:') return null;
  const url = 'elemarium.wasm';
  function compileWhole() {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes));
  }
  const code = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch(url)).catch(compileWhole)
                                            : compileWhole();
  code.catch(() => {});  // told when the program starts
  return code;
})();
