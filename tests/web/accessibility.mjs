// The page as a screen reader has it: the browser's own accessibility tree
// (through the DevTools protocol), the live regions, and axe-core's rules
// run in the page.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The nodes of the accessibility tree that a screen reader meets, as
// { role, name, live, text }: `live` the politeness of a live region, `text`
// the text within the node.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const textOf = (node) =>
      node.role && node.role.value === 'StaticText'
        ? String(node.name.value)
        : (node.childIds || [])
            .map((id) => byId.get(id))
            .filter(Boolean)
            .map(textOf)
            .join('');
    const property = (node, name) =>
      ((node.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
    return nodes
      .filter((node) => !node.ignored)
      .map((node) => ({
        role: node.role ? node.role.value : '',
        name: node.name ? String(node.name.value) : '',
        live: property(node, 'live') || '',
        text: textOf(node),
      }));
  } finally {
    await cdp.detach();
  }
}

// The text of the tree's static text nodes, one a line.
export const treeText = (tree) =>
  tree
    .filter((node) => node.role === 'StaticText')
    .map((node) => node.name)
    .join('\n');

// What the live regions in the tree hold: { polite, assertive }.
export const liveText = (tree) => ({
  polite: tree
    .filter((node) => node.live === 'polite')
    .map((node) => node.text)
    .join('\n'),
  assertive: tree
    .filter((node) => node.live === 'assertive')
    .map((node) => node.text)
    .join('\n'),
});

// axe-core's violations on the page as it is: [{ id, nodes }]. The script
// goes in through the DevTools protocol, which the page's content security
// policy does not govern.
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')) }));
  });
}

// Waits until the page's text of the screen has caught up with the screen
// (it follows at the next frame).
export const nextFrame = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        requestAnimationFrame(() => requestAnimationFrame(resolve));
      }),
  );
