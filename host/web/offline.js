// The page as an app that works without the network: registers the service
// worker beside the page (service_worker.js), which keeps every file of the
// site. When a new build's worker takes over a page that an older one
// served, the page starts again as the new build at once if the program has
// not yet been used (`untouched()`); otherwise the new build comes with the
// next visit.
function keepForOffline(untouched) {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const servedByOlderBuild = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (servedByOlderBuild && untouched()) location.reload();
  });
  function register() {
    navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' }).catch((error) => {
      console.warn('Elemarium will not work offline: ' + error.message);
    });
  }
  // Keeping the files waits until the page has loaded and the browser is
  // idle, so that it never slows the program's start on a first visit.
  const whenIdle = () => (window.requestIdleCallback ? requestIdleCallback(register, { timeout: 3000 }) : register());
  if (document.readyState === 'complete') whenIdle();
  else window.addEventListener('load', whenIdle, { once: true });
}
