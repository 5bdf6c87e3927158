// The page around the program as an app: its own text, which waits for the
// program's first screen; its messages; its size, following the part of the
// window an on-screen keyboard leaves; the ended state after Quit; and the
// service worker that keeps the site for use offline.
import { pageText } from './language.js';

// The page's own text, the key strip and the keyboard's focus wait for the
// program's first screen: the first text laid out loads the page's fonts,
// and each of them has the page laid out, which would hold that screen back.
// They come when the program first leaves 'loading', or with a message.
export function createAppShell(canvas) {
  const message = document.getElementById('message');
  const ended = document.getElementById('ended');
  const whenShown = [];
  const shown = () => document.body.classList.contains('shown');

  function showText() {
    if (shown()) return;
    document.body.classList.add('shown');
    for (const then of whenShown.splice(0)) then();
  }

  function afterFirstScreen(then) {
    if (shown()) then();
    else whenShown.push(then);
  }

  new MutationObserver((changes, observer) => {
    if (canvas.dataset.state === 'loading') return;
    showText();
    observer.disconnect();
  }).observe(canvas, { attributes: true, attributeFilter: ['data-state'] });

  function say(text) {
    message.textContent = text;
    if (text) showText();
  }

  // The page fills what the window shows: less while an on-screen keyboard
  // covers part of it, so that the picture (and its search field) stays in
  // sight. A pinch zoom changes nothing. Until the visible part first
  // changes it is the whole window, the page's height without the setting
  // (asking the browser at once would lay out the page ahead of the program).
  function followVisibleHeight() {
    const view = window.visualViewport;
    document.documentElement.style.setProperty('--view-height', view.height * view.scale + 'px');
  }
  if (window.visualViewport) window.visualViewport.addEventListener('resize', followVisibleHeight);

  return {
    say,
    afterFirstScreen,
    showEnded: (over) => {
      ended.hidden = !over;
    },
  };
}

// Registers the service worker beside the page (service_worker.js), which
// keeps every file of the site, a language's (its catalogue and its app
// manifest) once they come through the worker: `languageFiles`, those of
// the language in use, fetched again through a worker that takes over the
// page (fetched first before there was one). When a new build's worker takes over a page that
// an older one served, the page starts again as the new build at once if
// the program has not yet been used (`untouched()`); otherwise the new build
// comes with the next visit.
export function keepForOffline(untouched, languageFiles) {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const servedByOlderBuild = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (servedByOlderBuild && untouched()) location.reload();
    else for (const file of languageFiles) fetch(file).catch(() => {});
  });
  function register() {
    navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' }).catch((error) => {
      console.warn(pageText('Elemarium will not work offline: {1}', error.message));
    });
  }
  // Keeping the files waits until the page has loaded and the browser is
  // idle, so that it never slows the program's start on a first visit.
  const whenIdle = () => (window.requestIdleCallback ? requestIdleCallback(register, { timeout: 3000 }) : register());
  if (document.readyState === 'complete') whenIdle();
  else window.addEventListener('load', whenIdle, { once: true });
}
