// The program's code, fetched and compiled from the first moment the page
// runs a script: this small script comes before the page's own (page.js)
// and the program's JavaScript (elemarium.js), so that the browser compiles
// while they are read and run. main.js takes up the compilation
// (window.elemariumCode); each start of the program makes an instance of
// it. Where a server gives .wasm files another type, compiling as the bytes
// arrive is refused: the code is then compiled once all its bytes are there.
(() => {
  if (typeof WebAssembly !== 'object') return; // main.js says so
  const url = 'elemarium.wasm';

  function compileWhole() {
    return fetch(url)
      .then((response) => {
        if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      })
      .then((bytes) => WebAssembly.compile(bytes));
  }

  // Resolves to the compiled WebAssembly.Module.
  const code = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetch(url)).catch(compileWhole)
    : compileWhole();
  code.catch(() => {}); // told when the program starts
  window.elemariumCode = code;
})();
