// The PC's display on the page's canvas: the rows of its picture that
// changed, and where the program is (the canvas's data-state: 'loading'
// until the program first waits for input, then 'waiting', 'running' or
// 'ended').
import { ProgramState } from 'elemarium:shared-with-cpp';

const stateNames = Object.fromEntries(Object.entries(ProgramState).map(([name, value]) => [value, name]));

// `timing` receives when the first frame came, when the program first waited
// (its first screen is ready) and when the last frame came (performance.now()).
export function createVideo(canvas, timing) {
  const context = canvas.getContext('2d');
  let attached = true;

  function showState(state) {
    if (!attached) return;
    canvas.dataset.state = stateNames[state];
    if (state === ProgramState.waiting && !timing.firstWaitAt) timing.firstWaitAt = performance.now();
  }

  // A key or a press for the waiting program: it runs again.
  function inputArrived() {
    if (attached && canvas.dataset.state === 'waiting') canvas.dataset.state = 'running';
  }

  // Rows [firstRow, endRow) of a picture of width by height RGBA pixels at
  // `address` of the program's memory; a canvas of another size takes the
  // picture's size.
  function showPictureRows(heap, address, width, height, firstRow, endRow) {
    if (!attached) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const rowBytes = width * 4;
    const pixels = new Uint8ClampedArray(heap.buffer, address + firstRow * rowBytes, (endRow - firstRow) * rowBytes);
    context.putImageData(new ImageData(pixels, width, endRow - firstRow), 0, firstRow);
    timing.lastFrameAt = performance.now();
    if (!timing.firstFrameAt) timing.firstFrameAt = timing.lastFrameAt;
  }

  function detach() {
    attached = false;
  }

  return { showState, inputArrived, showPictureRows, detach };
}
