// Draws a network's form ("R1+(R2|(R3+R4))": + joins in series, | in parallel) as SVG markup: a
// part in series is laid out left to right, parts in parallel one below the other between two
// rails. Shared by the page and its help.
'use strict';

const DRAWING = { resistorWidth: 40, resistorHeight: 16, lead: 8, rowGap: 6, rail: 8, end: 10 };
const DRAWING_STYLE = 'path,rect{fill:none;stroke:#1d2125;stroke-width:1.2}circle{fill:#fff;stroke:#1d2125}' +
  'text{font:10px sans-serif;text-anchor:middle;fill:#1d2125}';

// A form as a tree: a member's name, or { joint: '+' or '|', parts: [...] }.
function parseForm(form) {
  let at = 0;
  function part() {
    if (form[at] === '(') {
      at++;
      const inner = expression();
      at++; // ')'
      return inner;
    }
    const name = /^R\d+/.exec(form.slice(at))[0];
    at += name.length;
    return name;
  }
  function expression() {
    const parts = [part()];
    const joint = form[at];
    while (form[at] === '+' || form[at] === '|') {
      at++;
      parts.push(part());
    }
    return parts.length === 1 ? parts[0] : { joint, parts };
  }
  return expression();
}

// The size of a part's drawing; its two ends are at half its height.
function measure(node) {
  const d = DRAWING;
  if (typeof node === 'string') return { w: d.resistorWidth + 2 * d.lead, h: d.resistorHeight + 2 * d.rowGap };
  const sizes = node.parts.map(measure);
  if (node.joint === '+')
    return { w: sizes.reduce((sum, s) => sum + s.w, 0), h: Math.max(...sizes.map((s) => s.h)) };
  return { w: Math.max(...sizes.map((s) => s.w)) + 2 * d.rail, h: sizes.reduce((sum, s) => sum + s.h, 0) };
}

function draw(node, x, y, out) {
  const d = DRAWING;
  const size = measure(node);
  const middle = y + size.h / 2;
  if (typeof node === 'string') {
    const left = x + d.lead;
    out.push(`<path d="M${x} ${middle}h${d.lead}m${d.resistorWidth} 0h${d.lead}"/>`,
      `<rect x="${left}" y="${middle - d.resistorHeight / 2}" width="${d.resistorWidth}" height="${d.resistorHeight}"/>`,
      `<text x="${left + d.resistorWidth / 2}" y="${middle + 4}">${node}</text>`);
  } else if (node.joint === '+') {
    let left = x;
    for (const part of node.parts) {
      const partSize = measure(part);
      draw(part, left, middle - partSize.h / 2, out);
      left += partSize.w;
    }
    // A shorter part's ends are already at the middle: nothing to join.
  } else {
    const inner = size.w - 2 * d.rail;
    const right = x + size.w;
    let top = y;
    const middles = [];
    for (const part of node.parts) {
      const partSize = measure(part);
      const partMiddle = top + partSize.h / 2;
      middles.push(partMiddle);
      draw(part, x + d.rail, top, out);
      // A narrower part is wired on to the right rail.
      if (partSize.w < inner) out.push(`<path d="M${x + d.rail + partSize.w} ${partMiddle}H${right - d.rail}"/>`);
      out.push(`<path d="M${x} ${partMiddle}h${d.rail}M${right - d.rail} ${partMiddle}h${d.rail}"/>`);
      top += partSize.h;
    }
    const first = middles[0];
    const last = middles[middles.length - 1];
    // The rails span every branch, and so the middle, where the ends are.
    out.push(`<path d="M${x} ${first}V${last}M${right} ${first}V${last}"/>`);
  }
}

function networkDrawing(form) {
  const d = DRAWING;
  const tree = parseForm(form);
  const size = measure(tree);
  const width = size.w + 2 * d.end;
  const out = [];
  draw(tree, d.end, 0, out);
  const middle = size.h / 2;
  out.push(`<path d="M0 ${middle}h${d.end}M${width - d.end} ${middle}h${d.end}"/>`,
    `<circle cx="3" cy="${middle}" r="3"/><circle cx="${width - 3}" cy="${middle}" r="3"/>`);
  // Styled inside, so that the drawing is the same as an image of its own.
  return `<svg xmlns="http://www.w3.org/2000/svg" class="network" role="img" aria-label="${form}" ` +
    `viewBox="0 0 ${width} ${size.h}" width="${width}" height="${size.h}"><style>${DRAWING_STYLE}</style>` +
    `${out.join('')}</svg>`;
}

// A form drawn as an image: a page of many results lays an image out, and draws one for each form
// once, far faster than the same drawing written into the page.
function networkImage(form) {
  const svg = networkDrawing(form);
  const size = /width="(\d+)" height="(\d+)"/.exec(svg);
  return `<img class="network" alt="${form}" width="${size[1]}" height="${size[2]}" ` +
    `src="data:image/svg+xml,${encodeURIComponent(svg)}">`;
}
