// The program's code, fetched and compiled as soon as the page's script
// runs, while elemarium.js loads and runs; each start of the program makes
// an instance of it. Where a server gives .wasm files another type,
// compiling as the bytes arrive is refused: the code is then compiled once
// all its bytes are there.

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
export function compileProgramCode() {
  const code = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetch(url)).catch(compileWhole)
    : compileWhole();
  code.catch(() => {}); // told when the program starts
  return code;
}
