// Turns a Twemoji SVG (a 36 x 36 view box of filled paths, circles and ellipses, possibly in
// groups with a fill and a transform) into Lottie shape data: every element becomes one shape
// group of closed cubic Bézier paths with a solid fill, in the animation's own pixel space.

type Point = [number, number];
/** Affine matrix [a, b, c, d, e, f] as in SVG: x' = a x + c y + e, y' = b x + d y + f. */
type Matrix = [number, number, number, number, number, number];
/** A cubic segment: first control point, second control point, end point. */
type Segment = [Point, Point, Point];

interface Subpath {
  start: Point;
  segments: Segment[];
}

export interface LottieShapeGroup {
  ty: 'gr';
  nm: string;
  it: unknown[];
}

const VIEW_BOX = 36;
const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];
const KAPPA = 0.5522847498;

/** SVG content Twemoji uses that the converter does not draw: such emoji get no animation. */
const UNSUPPORTED = /<(defs|use|clipPath|mask|linearGradient|radialGradient|image|text)\b|\bstroke=/;

export function isConvertibleSvg(body: string): boolean {
  return !UNSUPPORTED.test(body);
}

function multiply(m: Matrix, n: Matrix): Matrix {
  return [
    m[0] * n[0] + m[2] * n[1],
    m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3],
    m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4],
    m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}

function apply(m: Matrix, [x, y]: Point): Point {
  return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
}

function parseTransform(text: string): Matrix {
  let result = IDENTITY;
  for (const [, name, args] of text.matchAll(/(\w+)\s*\(([^)]*)\)/g)) {
    const v = args.split(/[\s,]+/).filter(Boolean).map(Number);
    let m: Matrix;
    if (name === 'matrix') m = v as Matrix;
    else if (name === 'translate') m = [1, 0, 0, 1, v[0], v[1] ?? 0];
    else if (name === 'scale') m = [v[0], 0, 0, v[1] ?? v[0], 0, 0];
    else if (name === 'rotate') {
      const a = (v[0] * Math.PI) / 180;
      const [cx, cy] = [v[1] ?? 0, v[2] ?? 0];
      const cos = Math.cos(a);
      const sin = Math.sin(a);
      m = [cos, sin, -sin, cos, cx - cos * cx + sin * cy, cy - sin * cx - cos * cy];
    } else throw new Error(`unsupported transform ${name}`);
    result = multiply(result, m);
  }
  return result;
}

const line = (from: Point, to: Point): Segment => [from, to, to];

function quadratic(from: Point, control: Point, to: Point): Segment {
  return [
    [from[0] + (2 / 3) * (control[0] - from[0]), from[1] + (2 / 3) * (control[1] - from[1])],
    [to[0] + (2 / 3) * (control[0] - to[0]), to[1] + (2 / 3) * (control[1] - to[1])],
    to,
  ];
}

/** An elliptical arc as cubic segments (the SVG implementation notes' centre parametrisation). */
function arc(from: Point, rx: number, ry: number, angle: number, large: boolean, sweep: boolean, to: Point): Segment[] {
  if (rx === 0 || ry === 0) return [line(from, to)];
  const phi = (angle * Math.PI) / 180;
  const cos = Math.cos(phi);
  const sin = Math.sin(phi);
  const dx = (from[0] - to[0]) / 2;
  const dy = (from[1] - to[1]) / 2;
  const x1 = cos * dx + sin * dy;
  const y1 = -sin * dx + cos * dy;
  rx = Math.abs(rx);
  ry = Math.abs(ry);
  const lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= Math.sqrt(lambda);
    ry *= Math.sqrt(lambda);
  }
  const numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  const factor = (large === sweep ? -1 : 1) * Math.sqrt(Math.max(0, numerator / denominator));
  const cx1 = (factor * rx * y1) / ry;
  const cy1 = (-factor * ry * x1) / rx;
  const cx = cos * cx1 - sin * cy1 + (from[0] + to[0]) / 2;
  const cy = sin * cx1 + cos * cy1 + (from[1] + to[1]) / 2;
  const angleOf = (ux: number, uy: number) => Math.atan2(uy, ux);
  const start = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry);
  let delta = angleOf((-x1 - cx1) / rx, (-y1 - cy1) / ry) - start;
  if (sweep && delta < 0) delta += 2 * Math.PI;
  if (!sweep && delta > 0) delta -= 2 * Math.PI;
  const pieces = Math.max(1, Math.ceil(Math.abs(delta) / (Math.PI / 2) - 1e-9));
  const step = delta / pieces;
  const k = (4 / 3) * Math.tan(step / 4);
  const onEllipse = (t: number): Point => [
    cx + rx * Math.cos(t) * cos - ry * Math.sin(t) * sin,
    cy + rx * Math.cos(t) * sin + ry * Math.sin(t) * cos,
  ];
  const derivative = (t: number): Point => [
    -rx * Math.sin(t) * cos - ry * Math.cos(t) * sin,
    -rx * Math.sin(t) * sin + ry * Math.cos(t) * cos,
  ];
  const segments: Segment[] = [];
  for (let i = 0; i < pieces; i++) {
    const t0 = start + i * step;
    const t1 = t0 + step;
    const p0 = onEllipse(t0);
    const p1 = i === pieces - 1 ? to : onEllipse(t1);
    const d0 = derivative(t0);
    const d1 = derivative(t1);
    segments.push([
      [p0[0] + k * d0[0], p0[1] + k * d0[1]],
      [p1[0] - k * d1[0], p1[1] - k * d1[1]],
      p1,
    ]);
  }
  return segments;
}

/** Parses SVG path data into absolute subpaths of cubic segments. */
export function parsePathData(d: string): Subpath[] {
  let at = 0;
  const skip = () => {
    while (at < d.length && /[\s,]/.test(d[at])) at++;
  };
  const number = (): number => {
    skip();
    const match = /^[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?/.exec(d.slice(at));
    if (!match) throw new Error(`path data: a number expected at ${at} in "${d.slice(0, 40)}…"`);
    at += match[0].length;
    return Number(match[0]);
  };
  const flag = (): boolean => {
    skip();
    const value = d[at++];
    if (value !== '0' && value !== '1') throw new Error('path data: an arc flag expected');
    return value === '1';
  };
  const hasNumber = () => {
    skip();
    return at < d.length && /[-+.\d]/.test(d[at]);
  };

  const subpaths: Subpath[] = [];
  let current: Subpath | undefined;
  let point: Point = [0, 0];
  let startPoint: Point = [0, 0];
  let lastControl: Point | undefined;
  let lastCommand = '';
  let command = '';
  const push = (segment: Segment) => {
    if (!current) {
      current = { start: point, segments: [] };
      subpaths.push(current);
    }
    current.segments.push(segment);
    point = segment[2];
  };

  for (;;) {
    skip();
    if (at >= d.length) break;
    if (/[a-zA-Z]/.test(d[at])) command = d[at++];
    else if (!command) throw new Error('path data: a command expected');
    const relative = command === command.toLowerCase();
    const base = relative ? point : ([0, 0] as Point);
    const abs = (x: number, y: number): Point => [base[0] + x, base[1] + y];
    const upper = command.toUpperCase();
    let control: Point | undefined;
    switch (upper) {
      case 'M': {
        point = abs(number(), number());
        startPoint = point;
        current = { start: point, segments: [] };
        subpaths.push(current);
        command = relative ? 'l' : 'L';
        break;
      }
      case 'L':
        push(line(point, abs(number(), number())));
        break;
      case 'H':
        push(line(point, [relative ? point[0] + number() : number(), point[1]]));
        break;
      case 'V':
        push(line(point, [point[0], relative ? point[1] + number() : number()]));
        break;
      case 'C': {
        const c1 = abs(number(), number());
        control = abs(number(), number());
        push([c1, control, abs(number(), number())]);
        break;
      }
      case 'S': {
        const c1: Point = /[CS]/.test(lastCommand) && lastControl ? [2 * point[0] - lastControl[0], 2 * point[1] - lastControl[1]] : point;
        control = abs(number(), number());
        push([c1, control, abs(number(), number())]);
        break;
      }
      case 'Q': {
        control = abs(number(), number());
        push(quadratic(point, control, abs(number(), number())));
        break;
      }
      case 'T': {
        control = /[QT]/.test(lastCommand) && lastControl ? [2 * point[0] - lastControl[0], 2 * point[1] - lastControl[1]] : point;
        push(quadratic(point, control, abs(number(), number())));
        break;
      }
      case 'A': {
        const [rx, ry, angle] = [number(), number(), number()];
        const [large, sweep] = [flag(), flag()];
        for (const segment of arc(point, rx, ry, angle, large, sweep, abs(number(), number()))) push(segment);
        break;
      }
      case 'Z': {
        if (current && (point[0] !== startPoint[0] || point[1] !== startPoint[1])) push(line(point, startPoint));
        point = startPoint;
        current = undefined;
        break;
      }
      default:
        throw new Error(`path data: unknown command ${command}`);
    }
    lastControl = control;
    lastCommand = upper;
    if (upper === 'Z' && hasNumber()) throw new Error('path data: numbers after Z');
  }
  return subpaths.filter((subpath) => subpath.segments.length > 0);
}

function ellipse(cx: number, cy: number, rx: number, ry: number): Subpath[] {
  const [kx, ky] = [rx * KAPPA, ry * KAPPA];
  return [
    {
      start: [cx + rx, cy],
      segments: [
        [[cx + rx, cy + ky], [cx + kx, cy + ry], [cx, cy + ry]],
        [[cx - kx, cy + ry], [cx - rx, cy + ky], [cx - rx, cy]],
        [[cx - rx, cy - ky], [cx - kx, cy - ry], [cx, cy - ry]],
        [[cx + kx, cy - ry], [cx + rx, cy - ky], [cx + rx, cy]],
      ],
    },
  ];
}

const round = (value: number) => Math.round(value * 10) / 10 || 0;

/** One closed Lottie path ("sh" item) from a subpath, with the matrix (into pixels) applied. */
function lottiePath(subpath: Subpath, matrix: Matrix): unknown {
  const start = apply(matrix, subpath.start);
  const segments = subpath.segments.map((s) => s.map((p) => apply(matrix, p)) as Segment);
  const vertices: Point[] = [start, ...segments.map((s) => s[2])];
  const inTangents: Point[] = vertices.map(() => [0, 0]);
  const outTangents: Point[] = vertices.map(() => [0, 0]);
  segments.forEach(([c1, c2, end], index) => {
    outTangents[index] = [c1[0] - vertices[index][0], c1[1] - vertices[index][1]];
    inTangents[index + 1] = [c2[0] - end[0], c2[1] - end[1]];
  });
  const last = vertices.length - 1;
  if (last > 0 && Math.hypot(vertices[last][0] - start[0], vertices[last][1] - start[1]) < 0.01) {
    inTangents[0] = inTangents[last];
    vertices.pop();
    inTangents.pop();
    outTangents.pop();
  }
  const pack = (points: Point[]) => points.map(([x, y]) => [round(x), round(y)]);
  return { ty: 'sh', ks: { a: 0, k: { c: true, v: pack(vertices), i: pack(inTangents), o: pack(outTangents) } } };
}

/** The colour keywords the artwork uses besides hexadecimal colours. */
const NAMED_COLOURS: Record<string, string> = { red: 'ff0000', green: '008000', navy: '000080', azure: 'f0ffff' };

function colour(fill: string): [number, number, number] {
  let hex = NAMED_COLOURS[fill] ?? fill.replace('#', '');
  if (hex.length === 3) hex = [...hex].map((c) => c + c).join('');
  if (!/^[0-9a-f]{6}$/i.test(hex)) throw new Error(`unsupported fill ${fill}`);
  return [0, 2, 4].map((at) => Math.round((parseInt(hex.slice(at, at + 2), 16) / 255) * 1000) / 1000) as [number, number, number];
}

/** The group transform item every Lottie shape group ends with (identity here). */
export const IDENTITY_GROUP_TRANSFORM = {
  ty: 'tr',
  p: { a: 0, k: [0, 0] },
  a: { a: 0, k: [0, 0] },
  s: { a: 0, k: [100, 100] },
  r: { a: 0, k: 0 },
  o: { a: 0, k: 100 },
};

export function filledGroup(name: string, paths: unknown[], fill: [number, number, number], opacity: number, evenOdd = false): LottieShapeGroup {
  return {
    ty: 'gr',
    nm: name,
    it: [...paths, { ty: 'fl', c: { a: 0, k: [...fill, 1] }, o: { a: 0, k: Math.round(opacity * 100) }, r: evenOdd ? 2 : 1 }, IDENTITY_GROUP_TRANSFORM],
  };
}

interface Inherited {
  fill: string;
  opacity: number;
  matrix: Matrix;
  evenOdd: boolean;
}

function attributes(text: string): Record<string, string> {
  return Object.fromEntries([...text.matchAll(/([\w:-]+)="([^"]*)"/g)].map(([, name, value]) => [name, value]));
}

/**
 * The shape groups of an SVG body in Lottie order (topmost first), scaled from the 36-unit
 * view box to `size` pixels.
 */
export function svgToShapeGroups(body: string, size: number): LottieShapeGroup[] {
  const scale = size / VIEW_BOX;
  const stack: Inherited[] = [{ fill: '#000', opacity: 1, matrix: [scale, 0, 0, scale, 0, 0], evenOdd: false }];
  const groups: LottieShapeGroup[] = [];
  for (const [, closing, tag, attributeText, selfClosing] of body.matchAll(/<(\/?)(\w+)([^>]*?)(\/?)>/g)) {
    if (closing) {
      if (tag === 'g') stack.pop();
      continue;
    }
    const parent = stack[stack.length - 1];
    const a = attributes(attributeText);
    const own: Inherited = {
      fill: a.fill ?? parent.fill,
      opacity: parent.opacity * Number(a.opacity ?? 1) * Number(a['fill-opacity'] ?? 1),
      matrix: a.transform ? multiply(parent.matrix, parseTransform(a.transform)) : parent.matrix,
      evenOdd: a['fill-rule'] ? a['fill-rule'] === 'evenodd' : parent.evenOdd,
    };
    if (tag === 'g') {
      if (!selfClosing) stack.push(own);
      continue;
    }
    let subpaths: Subpath[];
    if (tag === 'path') subpaths = parsePathData(a.d ?? '');
    else if (tag === 'circle') subpaths = ellipse(Number(a.cx ?? 0), Number(a.cy ?? 0), Number(a.r), Number(a.r));
    else if (tag === 'ellipse') subpaths = ellipse(Number(a.cx ?? 0), Number(a.cy ?? 0), Number(a.rx), Number(a.ry));
    else throw new Error(`unsupported element <${tag}>`);
    if (own.fill === 'none' || subpaths.length === 0) continue;
    groups.push(filledGroup(`${tag} ${groups.length}`, subpaths.map((s) => lottiePath(s, own.matrix)), colour(own.fill), own.opacity, own.evenOdd));
  }
  return groups.reverse();
}
