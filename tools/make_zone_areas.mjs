// Makes data/zone_areas.bin, the world's time-zone areas that give a place typed
// by hand its clock, from the npm package geo-tz (the timezone-boundary-builder
// polygons, one area per tz name, cut into the cells of a quadtree), and the
// test places tests/place/data/zone_area_points.txt and zone_area_cell_edges.txt,
// answered by the package's own lookup. Needs Node.js and the packages pinned in
// tools/zone_areas, nothing else:
//
//   npm ci --prefix tools/zone_areas
//   node tools/make_zone_areas.mjs            # about 30 seconds
//
// (an argument names another node_modules folder that holds the same versions).
// Each file is written beside the old one and renamed over it once it is
// whole (tools/zone_areas/write_file.mjs), so that a program reading the old
// file reads it whole, and a write cut short fails the run and leaves the old
// file.
//
// The file keeps the package's quadtree as it is (so a point falls into the same
// cell as in the package) and simplifies the rings of every cell's pieces by
// Douglas-Peucker, in kilometres on the ground, to TOLERANCE_M: no simplified
// edge strays from the source's by more than that. The points on a cell's edges
// are kept, and their whole units taken just outside the cell, so that the
// pieces reach the cell's edges and corners as the source's do. A border that
// two areas share (or three, where areas overlap) is simplified once for all of
// them, so that the simplification opens no gap and no overlap between
// neighbours; a border that the source draws twice, less than a metre apart, is
// kept once. Where two simplified edges of a cell would cross or touch (a ring
// crossing itself, or a border crossing another), or where an edge would pass
// over a point kept of another (an island, a hole), points of the source are
// put back until none does. The rings are then mended: a ring that encloses
// nothing is left out, a ring that touches itself is split there, and a hole
// outside its polygon's outer ring, or inside another hole, is left out (the
// package's lookup ignores both). The tool fails if a piece is left that is no
// sound polygon, or if a corner of a cell that an area of the source holds lies
// in no area of the file. Coordinates are whole units of 1e-5 degree (about a
// metre).
//
// Each zone carries the ground its area covers, in km², summed over the source's
// polygons: where two areas overlap, the reader prefers the one that covers less
// ground (the more local of the two).
//
// Layout (little-endian), read by src/place/zone_areas.cpp, which reads the
// tables as they lie; every table starts on a multiple of 4 bytes:
//
//   "VZA2"  u32 tolerance in metres  u32 unit denominator (100000)
//   u32 zones  u32 nodes  u32 zone-list entries  u32 pieces  u32 rings
//   u32 bytes of points (without the zero bytes after them)
//   zones: each u32 area in km², u8 name length, the name (ASCII); then zero
//     bytes up to a multiple of 4
//   nodes, breadth first from the root: each u32 kind + 4 * first, u32 count:
//     kind 0  no area (sea): first and count 0
//     kind 1  the whole cell in areas: entries first .. first + count - 1 of the
//             zone list
//     kind 2  pieces first .. first + count - 1
//     kind 3  split: count 4, first the first of its four children, which are
//             the next four nodes not yet placed, in the package's order
//             (north-east, north-west, south-west, south-east)
//   zone list: u16 zone each; then zero bytes up to a multiple of 4
//   pieces: each u16 zone, u16 0, i32 west, south, east, north (the bounds of its
//     points), u32 first ring, u32 ring count
//   rings: u32 start of each ring in the points, and one past the last
//   points: each ring's points (longitude, latitude): the first as two i32, each
//     other as its step from the one before: two i16 where both are within
//     ±32767, else i16 -32768, i16 0 and two i32; then zero bytes up to a
//     multiple of 4
//   u32 CRC-32C (Castagnoli, reflected, as iSCSI) of every byte before it
//
// The output is the same on every run with the same package versions.

import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { fileURLToPath } from 'url';

import { writeOrExit } from './zone_areas/write_file.mjs';

const TOLERANCE_M = 100;
const UNITS = 100000;
const KM_PER_DEGREE = 111.195;  // on a sphere of 6371 km
const EARTH_KM = 6371.0088;     // mean radius, for the areas
const PACKAGE_VERSION = '8.1.10';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const modules = path.resolve(process.argv[2] || path.join(repo, 'tools', 'zone_areas', 'node_modules'));
if (!fs.existsSync(path.join(modules, 'geo-tz', 'package.json'))) {
    console.error(`no geo-tz in ${modules}: run npm ci --prefix tools/zone_areas first`);
    process.exit(2);
}
const require = createRequire(path.join(modules, 'noop.js'));
const pkg = JSON.parse(fs.readFileSync(path.join(modules, 'geo-tz', 'package.json')));
if (pkg.version !== PACKAGE_VERSION) {
    console.error(`geo-tz ${pkg.version} found, ${PACKAGE_VERSION} expected: update PACKAGE_VERSION and data/README.md`);
    process.exit(1);
}
const geobuf = require('geobuf');
const Pbf = require('pbf');
const geoTz = require('geo-tz/all');
const dataDir = path.join(modules, 'geo-tz', 'data');
const index = JSON.parse(fs.readFileSync(path.join(dataDir, 'timezones.geojson.index.json')));
const features = fs.readFileSync(path.join(dataDir, 'timezones.geojson.geo.dat'));
const zoneNumber = new Map(index.timezones.map((name, i) => [name, i]));
// The features of a cell of pieces, and the polygons of a feature.
const geometry = node => geobuf.decode(new Pbf(features.subarray(node.pos, node.pos + node.len)));
const polygonsOf = g => (g.type === 'Polygon' ? [g.coordinates] : g.type === 'MultiPolygon' ? g.coordinates : []);

// --- the cells of the quadtree ------------------------------------------------

// The package's lookup splits the cells at the middle, from these edges.
const WORLD = { top: 89.9999, bottom: -89.9999, left: -179.9999, right: 179.9999 };
function quarter(cell, q) {
    const midLat = (cell.top + cell.bottom) / 2, midLon = (cell.left + cell.right) / 2;
    switch (q) {
        case 'a': return { top: cell.top, bottom: midLat, left: midLon, right: cell.right };
        case 'b': return { top: cell.top, bottom: midLat, left: cell.left, right: midLon };
        case 'c': return { top: midLat, bottom: cell.bottom, left: cell.left, right: midLon };
        default: return { top: midLat, bottom: cell.bottom, left: midLon, right: cell.right };
    }
}

// --- ground covered -------------------------------------------------------------

const rad = d => d * Math.PI / 180;
// The area on the sphere enclosed by a ring ([lon, lat] points, closed or not).
function ringKm2(ring) {
    const n = ring.length;
    let sum = 0;
    for (let i = 0; i < n; i++) {
        const prev = ring[(i + n - 1) % n], here = ring[i], next = ring[(i + 1) % n];
        sum += (rad(next[0]) - rad(prev[0])) * Math.sin(rad(here[1]));
    }
    return Math.abs(sum) * EARTH_KM * EARTH_KM / 2;
}
const cellKm2 = c => EARTH_KM * EARTH_KM * rad(c.right - c.left) * (Math.sin(rad(c.top)) - Math.sin(rad(c.bottom)));
const zoneKm2 = new Float64Array(index.timezones.length);

// --- simplification -------------------------------------------------------------

// Douglas-Peucker over points in kilometres between two kept points; marks the
// points it keeps.
function douglasPeucker(xs, ys, first, last, tolKm, keep) {
    const stack = [[first, last]];
    while (stack.length) {
        const [a, b] = stack.pop();
        const at = farthest(xs, ys, a, b);
        if (at.index >= 0 && at.d2 > tolKm * tolKm) {
            keep[at.index] = 1;
            stack.push([a, at.index], [at.index, b]);
        }
    }
}

// The point between a and b (exclusive) farthest from the segment a-b, with its
// squared distance; index -1 where there is none.
function farthest(xs, ys, a, b) {
    const ax = xs[a], ay = ys[a], dx = xs[b] - ax, dy = ys[b] - ay, len2 = dx * dx + dy * dy;
    let d2 = -1, index = -1;
    for (let i = a + 1; i < b; i++) {
        let t = len2 > 0 ? ((xs[i] - ax) * dx + (ys[i] - ay) * dy) / len2 : 0;
        t = Math.max(0, Math.min(1, t));
        const ex = ax + t * dx - xs[i], ey = ay + t * dy - ys[i], d = ex * ex + ey * ey;
        if (d > d2) { d2 = d; index = i; }
    }
    return { index, d2 };
}

const quantize = v => Math.round(v * UNITS);
// The source's coordinates are rounded to 1e-6 degree: a point this near a
// cell's edge lies on it.
const ON_EDGE = 6e-7;
// The whole units of a coordinate on a cell's edge (low or high), taken
// outward; undefined for a coordinate on neither.
function edgeUnits(v, low, high) {
    if (Math.abs(v - low) <= ON_EDGE) return Math.floor(low * UNITS);
    if (Math.abs(v - high) <= ON_EDGE) return Math.ceil(high * UNITS);
    return undefined;
}

// A line of a cell's borders and coasts between two junctions (points where
// more than two lines meet, or where the areas on its sides change), or a
// whole ring that meets no other line. Simplified once, whichever rings use it.
class Arc {
    constructor(ids, vx, vy, qx, qy) {
        this.ids = ids;
        this.qx = qx;
        this.qy = qy;
        const n = ids.length;
        this.lon = new Float64Array(n);
        this.lat = new Float64Array(n);
        let midLat = 0;
        for (let i = 0; i < n; i++) {
            this.lon[i] = vx[ids[i]];
            this.lat[i] = vy[ids[i]];
            midLat += this.lat[i];
        }
        const c = Math.cos(rad(midLat / n));
        this.xs = this.lon.map(v => v * c * KM_PER_DEGREE);
        this.ys = this.lat.map(v => v * KM_PER_DEGREE);
        this.keep = new Uint8Array(n);
        const last = n - 1;
        this.keep[0] = this.keep[last] = 1;
        if (ids[0] === ids[last]) {
            // A closed ring: cut at its first point and the point farthest
            // from it, so that even a small island keeps a shape.
            let far = 1, farD = -1;
            for (let i = 1; i < last; i++) {
                const d = (this.xs[i] - this.xs[0]) ** 2 + (this.ys[i] - this.ys[0]) ** 2;
                if (d > farD) { farD = d; far = i; }
            }
            this.keep[far] = 1;
            douglasPeucker(this.xs, this.ys, 0, far, TOLERANCE_M / 1000, this.keep);
            douglasPeucker(this.xs, this.ys, far, last, TOLERANCE_M / 1000, this.keep);
        } else {
            douglasPeucker(this.xs, this.ys, 0, last, TOLERANCE_M / 1000, this.keep);
        }
    }
    // The kept points: their indexes in the arc and their whole units.
    kept() {
        const at = [], qx = [], qy = [];
        for (let i = 0; i < this.ids.length; i++) {
            if (!this.keep[i]) continue;
            at.push(i);
            qx.push(this.qx[this.ids[i]]);
            qy.push(this.qy[this.ids[i]]);
        }
        return { at, qx, qy };
    }
    // Puts back the source point farthest from the kept edge that starts at
    // the arc's index a; false where the edge is the source's own.
    refine(a) {
        let b = a + 1;
        while (!this.keep[b]) b++;
        const at = farthest(this.xs, this.ys, a, b);
        if (at.index < 0) return false;
        this.keep[at.index] = 1;
        return true;
    }
}

// The sign of the turn a-b-c, on whole units (exact in doubles: the products
// stay below 2^53).
function turn(ax, ay, bx, by, cx, cy) {
    const v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
const within = (a, b, c) => Math.min(a, b) <= c && c <= Math.max(a, b);
function onSegment(ax, ay, bx, by, px, py) {
    return turn(ax, ay, bx, by, px, py) === 0 && within(ax, bx, px) && within(ay, by, py);
}

// The pairs of kept edges of the cell's arcs that meet where the source's do
// not: two edges that cross, overlap or touch, other than two edges that end
// at one and the same point of the source. Each edge knows its arc and the
// arc's index of its start.
function conflicts(arcs) {
    const edges = [];
    for (const arc of arcs) {
        const k = arc.kept();
        for (let i = 0; i + 1 < k.at.length; i++) {
            edges.push({
                arc, start: k.at[i], ax: k.qx[i], ay: k.qy[i], bx: k.qx[i + 1], by: k.qy[i + 1],
                aid: arc.ids[k.at[i]], bid: arc.ids[k.at[i + 1]],
                minX: Math.min(k.qx[i], k.qx[i + 1]), maxX: Math.max(k.qx[i], k.qx[i + 1]),
                minY: Math.min(k.qy[i], k.qy[i + 1]), maxY: Math.max(k.qy[i], k.qy[i + 1]),
            });
        }
    }
    edges.sort((p, q) => p.minX - q.minX || p.minY - q.minY);
    const found = [];
    for (let i = 0; i < edges.length; i++) {
        const e = edges[i];
        for (let j = i + 1; j < edges.length && edges[j].minX <= e.maxX; j++) {
            const f = edges[j];
            if (f.minY > e.maxY || f.maxY < e.minY) continue;
            if (meet(e, f)) found.push([e, f]);
        }
    }
    return found;
}

function meet(e, f) {
    const shared = [e.aid, e.bid].filter(id => id === f.aid || id === f.bid);
    // Two edges between the same two points leave nothing between them.
    if (shared.length === 2) return true;
    const d1 = turn(e.ax, e.ay, e.bx, e.by, f.ax, f.ay), d2 = turn(e.ax, e.ay, e.bx, e.by, f.bx, f.by);
    const d3 = turn(f.ax, f.ay, f.bx, f.by, e.ax, e.ay), d4 = turn(f.ax, f.ay, f.bx, f.by, e.bx, e.by);
    // Two edges from one point of the source meet only there, unless they
    // run along each other.
    if (shared.length === 1) return d1 === 0 && d2 === 0 && sameWay(e, f, shared[0]);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return onSegment(e.ax, e.ay, e.bx, e.by, f.ax, f.ay) || onSegment(e.ax, e.ay, e.bx, e.by, f.bx, f.by) ||
        onSegment(f.ax, f.ay, f.bx, f.by, e.ax, e.ay) || onSegment(f.ax, f.ay, f.bx, f.by, e.bx, e.by);
}

// Whether two collinear edges from their shared point leave it the same way.
function sameWay(e, f, id) {
    const [ex, ey] = e.aid === id ? [e.bx - e.ax, e.by - e.ay] : [e.ax - e.bx, e.ay - e.by];
    const [fx, fy] = f.aid === id ? [f.bx - f.ax, f.by - f.ay] : [f.ax - f.bx, f.ay - f.by];
    return ex * fx + ey * fy > 0;
}

let pointsIn = 0, twinArcs = 0, droppedRings = 0, splitRings = 0, droppedHoles = 0;

// The kept edges whose source points, closed by the edge, hold a kept point
// of another edge: the simplification would move that point to the other
// side of the line (an island into the area around it, or a hole into
// another). Points put back there keep every point on its side, so that no
// area gains a place that the source gives to another or to none.
function sweptPoints(arcs) {
    const points = [];
    for (const arc of arcs)
        for (let i = 0; i < arc.ids.length; i++)
            if (arc.keep[i]) points.push({ x: arc.lon[i], y: arc.lat[i], id: arc.ids[i] });
    points.sort((p, q) => p.x - q.x);
    const xs = Float64Array.from(points, p => p.x);
    const found = [];
    for (const arc of arcs) {
        let a = 0;
        for (let b = 1; b < arc.ids.length; b++) {
            if (!arc.keep[b]) continue;
            if (b > a + 1 && holdsKeptPoint(arc, a, b, points, xs)) found.push([arc, a]);
            a = b;
        }
    }
    return found;
}

function holdsKeptPoint(arc, a, b, points, xs) {
    let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (let i = a; i <= b; i++) {
        minX = Math.min(minX, arc.lon[i]); maxX = Math.max(maxX, arc.lon[i]);
        minY = Math.min(minY, arc.lat[i]); maxY = Math.max(maxY, arc.lat[i]);
    }
    let lo = 0, hi = xs.length;
    while (lo < hi) {
        const mid = (lo + hi) >> 1;
        if (xs[mid] < minX) lo = mid + 1; else hi = mid;
    }
    for (let k = lo; k < points.length && xs[k] <= maxX; k++) {
        const p = points[k];
        if (p.y < minY || p.y > maxY || p.id === arc.ids[a] || p.id === arc.ids[b]) continue;
        let inside = false;
        for (let i = a, j = b; i <= b; j = i++) {
            const xi = arc.lon[i], yi = arc.lat[i], xj = arc.lon[j], yj = arc.lat[j];
            if ((yi > p.y) !== (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) inside = !inside;
        }
        if (inside) return true;
    }
    return false;
}

// Whether two arcs between the same two points are one line that the source
// draws twice, a little apart (once for the area on each side): each point of
// either lies within TWIN_KM of the other, about the size of the file's units.
// They are kept as one, so that the two areas neither overlap nor part along
// it (the source's own look-up gives both areas in the slivers between them,
// a few centimetres wide).
const TWIN_KM = 0.001;
function twins(a, b) {
    return nearLine(a, b) && nearLine(b, a);
}
function nearLine(a, b) {
    const c = Math.cos(rad(a.lat[0])) * KM_PER_DEGREE;
    for (let i = 1; i + 1 < a.ids.length; i++) {
        const px = a.lon[i] * c, py = a.lat[i] * KM_PER_DEGREE;
        let near = false;
        for (let j = 0; j + 1 < b.ids.length && !near; j++) {
            const ax = b.lon[j] * c, ay = b.lat[j] * KM_PER_DEGREE, bx = b.lon[j + 1] * c, by = b.lat[j + 1] * KM_PER_DEGREE;
            if (Math.min(ax, bx) - TWIN_KM > px || Math.max(ax, bx) + TWIN_KM < px ||
                Math.min(ay, by) - TWIN_KM > py || Math.max(ay, by) + TWIN_KM < py)
                continue;
            const dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
            const t = len2 > 0 ? Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / len2)) : 0;
            near = Math.hypot(ax + t * dx - px, ay + t * dy - py) <= TWIN_KM;
        }
        if (!near) return false;
    }
    return true;
}

// --- rings mended and checked -------------------------------------------------

const samePoint = (p, q) => p[0] === q[0] && p[1] === q[1];
// Twice the signed area of a ring in whole units (positive anticlockwise),
// taken from its first point so that the products stay exact.
function ringArea2(q) {
    const [x0, y0] = q[0];
    let sum = 0;
    for (let i = 1; i + 1 < q.length; i++)
        sum += (q[i][0] - x0) * (q[i + 1][1] - y0) - (q[i + 1][0] - x0) * (q[i][1] - y0);
    return sum;
}

// The ring without a point twice in a row and without spikes (a point from
// which the ring goes straight back the way it came), which enclose nothing.
function cleanRing(q) {
    let ring = q.slice();
    for (let changed = true; changed && ring.length >= 3;) {
        changed = false;
        const out = [];
        for (const p of ring) {
            if (out.length && samePoint(out[out.length - 1], p)) { changed = true; continue; }
            out.push(p);
            while (out.length >= 3) {
                const [a, b, c] = out.slice(-3);
                if (turn(a[0], a[1], b[0], b[1], c[0], c[1]) !== 0 ||
                    (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) > 0)
                    break;
                out.splice(out.length - 2, 1);
                if (samePoint(out[out.length - 2], out[out.length - 1])) out.pop();
                changed = true;
            }
        }
        while (out.length > 1 && samePoint(out[0], out[out.length - 1])) { out.pop(); changed = true; }
        // The joint between the last point and the first.
        if (out.length >= 3) {
            const n = out.length;
            // Turned so that the spike comes between points of the next pass.
            for (const [a, b, c, turns] of [[out[n - 2], out[n - 1], out[0], 1], [out[n - 1], out[0], out[1], 2]]) {
                if (turn(a[0], a[1], b[0], b[1], c[0], c[1]) === 0 &&
                    (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) <= 0) {
                    for (let t = 0; t < turns; t++) out.push(out.shift());
                    changed = true;
                    break;
                }
            }
        }
        ring = out;
    }
    return ring;
}

// The edges of the rings, for the sweeps below: each with its ring and index.
function edgesOf(rings) {
    const edges = [];
    for (const [r, q] of rings.entries()) {
        const n = q.length;
        for (let i = 0; i < n; i++) {
            const [ax, ay] = q[i], [bx, by] = q[(i + 1) % n];
            edges.push({ r, i, n, ax, ay, bx, by, minX: Math.min(ax, bx), maxX: Math.max(ax, bx),
                         minY: Math.min(ay, by), maxY: Math.max(ay, by) });
        }
    }
    edges.sort((p, q) => p.minX - q.minX);
    return edges;
}
// Calls visit(e, f) for every two edges whose bounds meet, until it returns true.
function sweep(edges, visit) {
    for (let a = 0; a < edges.length; a++) {
        const e = edges[a];
        for (let b = a + 1; b < edges.length && edges[b].minX <= e.maxX; b++) {
            const f = edges[b];
            if (f.minY > e.maxY || f.maxY < e.minY) continue;
            if (visit(e, f)) return true;
        }
    }
    return false;
}
const nextTo = (e, f) => e.r === f.r && (Math.abs(e.i - f.i) === 1 || Math.abs(e.i - f.i) === e.n - 1);
const crossing = (e, f) =>
    turn(e.ax, e.ay, e.bx, e.by, f.ax, f.ay) * turn(e.ax, e.ay, e.bx, e.by, f.bx, f.by) < 0 &&
    turn(f.ax, f.ay, f.bx, f.by, e.ax, e.ay) * turn(f.ax, f.ay, f.bx, f.by, e.bx, e.by) < 0;
// A point of one edge that lies on the other edge but is not its end.
const insideEdge = (e, x, y) =>
    onSegment(e.ax, e.ay, e.bx, e.by, x, y) && !(x === e.ax && y === e.ay) && !(x === e.bx && y === e.by);

// A ring that touches itself (a point twice, or a point on another of its
// edges: the source has a few, and whole units make a few more) split there
// into rings that do not; null where two of its edges cross.
function splitTouching(q) {
    const on = new Map();  // edge index -> points to put on it
    let crossed = false;
    sweep(edgesOf([q]), (e, f) => {
        if (nextTo(e, f)) return false;
        if (crossing(e, f)) return (crossed = true);
        for (const [g, h] of [[e, f], [f, e]])
            for (const [x, y] of [[h.ax, h.ay], [h.bx, h.by]])
                if (insideEdge(g, x, y)) {
                    if (!on.has(g.i)) on.set(g.i, []);
                    on.get(g.i).push([x, y]);
                }
        return false;
    });
    if (crossed) return null;
    const full = [];
    for (const [i, p] of q.entries()) {
        full.push(p);
        const extra = on.get(i);
        if (!extra) continue;
        extra.sort((a, b) => Math.hypot(a[0] - p[0], a[1] - p[1]) - Math.hypot(b[0] - p[0], b[1] - p[1]));
        for (const e of extra) if (!samePoint(full[full.length - 1], e)) full.push(e);
    }
    // Split at the first point met twice, then each part again.
    const seen = new Map();
    for (const [j, p] of full.entries()) {
        const key = `${p[0]} ${p[1]}`;
        const i = seen.get(key);
        if (i === undefined) { seen.set(key, j); continue; }
        const parts = [];
        for (const part of [full.slice(i, j), full.slice(j).concat(full.slice(0, i))]) {
            const c = cleanRing(part);
            if (c.length < 3 || ringArea2(c) === 0) continue;
            const split = splitTouching(c);
            if (!split) return null;
            parts.push(...split);
        }
        return parts;
    }
    return [full];
}

// Whether the point lies inside the ring (even-odd; a point on its edge
// counts as neither, and is undefined).
function ringHolds(q, x, y) {
    let inside = false;
    for (let i = 0, j = q.length - 1; i < q.length; j = i++) {
        const [xi, yi] = q[i], [xj, yj] = q[j];
        if (onSegment(xi, yi, xj, yj, x, y)) return undefined;
        if ((yi > y) !== (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}
// Whether ring a lies inside ring b, judged by a point of a off b's edges
// (the rings neither cross nor run along each other).
function ringInside(a, b) {
    for (const [x, y] of a) {
        const h = ringHolds(b, x, y);
        if (h !== undefined) return h;
    }
    return false;
}

// The polygons of one polygon of the source (its outer ring and holes, as the
// simplification left them): rings mended as said and sorted out, each outer
// ring with the holes inside it. As the boundary data's lookup reads a
// polygon, a place is in it when it is inside the outer ring and in none of
// the holes: a hole outside the outer ring, or inside another hole, changes
// nothing there and is left out (the file's lookup counts crossings over all
// rings).
function mendPolygon(outer, holes) {
    const shells = [], inner = [];
    for (const [k, q0] of [outer, ...holes].entries()) {
        const q = cleanRing(q0);
        const area = q.length >= 3 ? ringArea2(q) : 0;
        if (area === 0) {
            droppedRings++;
            if (k === 0) return [];
            continue;
        }
        const parts = splitTouching(q);
        if (!parts) return null;
        if (parts.length > 1) splitRings++;
        // A part turning as the ring does is of its kind; one turning the
        // other way is the opposite (a hole that the outer ring closed on
        // itself, or an island inside a hole).
        for (const part of parts) {
            const same = Math.sign(ringArea2(part)) === Math.sign(area);
            ((k === 0) === same ? shells : inner).push(part);
        }
    }
    const polygons = shells.map(s => ({ rings: [s], area: Math.abs(ringArea2(s)) }));
    polygons.sort((a, b) => a.area - b.area);
    for (const [k, h] of inner.entries()) {
        if (inner.some((other, j) => j !== k && ringInside(h, other))) {
            droppedHoles++;
            continue;
        }
        const home = polygons.find(p => ringInside(h, p.rings[0]));
        if (home) home.rings.push(h); else droppedHoles++;
    }
    return polygons.map(p => p.rings);
}

// Why a piece (its outer ring, then its holes) is not a sound polygon, or
// null: every ring of three points or more, enclosing ground, neither
// touching itself nor crossing another ring, each hole inside the outer ring
// and outside the other holes. Rings may meet at single points.
function unsound(rings) {
    for (const q of rings) {
        if (q.length < 3 || ringArea2(q) === 0) return 'a ring that encloses nothing';
        if (new Set(q.map(p => `${p[0]} ${p[1]}`)).size !== q.length) return 'a ring that touches itself';
    }
    let why = null;
    sweep(edgesOf(rings), (e, f) => {
        if (nextTo(e, f)) {
            const [a, b, c] = e.i + 1 === f.i || (f.i === 0 && e.i === e.n - 1) ?
                [[e.ax, e.ay], [e.bx, e.by], [f.bx, f.by]] : [[f.ax, f.ay], [f.bx, f.by], [e.bx, e.by]];
            if (turn(a[0], a[1], b[0], b[1], c[0], c[1]) === 0 &&
                (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) < 0)
                why = 'a ring that turns back on itself';
        } else if (crossing(e, f)) {
            why = e.r === f.r ? 'a ring that crosses itself' : 'two rings that cross';
        } else if ((e.ax === f.ax && e.ay === f.ay && e.bx === f.bx && e.by === f.by) ||
                   (e.ax === f.bx && e.ay === f.by && e.bx === f.ax && e.by === f.ay)) {
            why = e.r === f.r ? 'a ring that runs along itself' : 'two rings along each other';
        } else if (insideEdge(e, f.ax, f.ay) || insideEdge(e, f.bx, f.by) ||
                   insideEdge(f, e.ax, e.ay) || insideEdge(f, e.bx, e.by)) {
            why = e.r === f.r ? 'a ring that touches itself' : 'two rings along each other';
        }
        return why !== null;
    });
    if (why) return why;
    for (let k = 1; k < rings.length; k++) {
        if (!ringInside(rings[k], rings[0])) return 'a hole outside its ring';
        for (let j = 1; j < rings.length; j++)
            if (j !== k && ringInside(rings[k], rings[j])) return 'a hole inside another';
    }
    return null;
}
const unsoundPieces = [];  // [reason, latitude, longitude] of each piece found unsound

// The pieces of one cell: its polygons with their rings simplified as said.
function cellPieces(fc, cell) {
    // The points of the cell, numbered; the same point of the source is one
    // number whichever ring it is on. A point on the cell's edge is kept
    // whatever the simplification, and its whole units are taken just outside
    // the cell, so that the pieces reach the edge that the lookup splits at.
    const vx = [], vy = [], qx = [], qy = [], onEdge = [], number = new Map();
    const rings = [];  // { zone, polygon, outer, ids }
    let polygonCount = 0;
    for (const f of fc.features) {
        const zone = zoneNumber.get(f.properties.tzid);
        if (zone === undefined) throw new Error('unknown zone ' + f.properties.tzid);
        for (const polygon of polygonsOf(f.geometry)) {
            const polygonId = polygonCount++;
            for (const [k, ring] of polygon.entries()) {
                pointsIn += ring.length - 1;
                zoneKm2[zone] += (k === 0 ? 1 : -1) * ringKm2(ring.slice(0, -1));
                const ids = [];
                for (let i = 0; i + 1 < ring.length; i++) {
                    const [x, y] = ring[i];
                    const key = `${x} ${y}`;
                    let id = number.get(key);
                    if (id === undefined) {
                        id = vx.length;
                        number.set(key, id);
                        vx.push(x);
                        vy.push(y);
                        const [ex, ey] = [edgeUnits(x, cell.left, cell.right), edgeUnits(y, cell.bottom, cell.top)];
                        qx.push(ex ?? quantize(x));
                        qy.push(ey ?? quantize(y));
                        onEdge.push(ex !== undefined || ey !== undefined);
                    }
                    if (ids[ids.length - 1] !== id) ids.push(id);
                }
                while (ids.length > 1 && ids[0] === ids[ids.length - 1]) ids.pop();
                rings.push({ zone, polygon: polygonId, outer: k === 0, ids });
            }
        }
    }
    // Junctions: a point on the cell's edge, or seen with other neighbours
    // than before.
    const neighbours = new Map(), junction = Uint8Array.from(onEdge, e => (e ? 1 : 0));
    for (const r of rings) {
        const n = r.ids.length;
        for (let i = 0; i < n; i++) {
            const a = r.ids[(i + n - 1) % n], b = r.ids[(i + 1) % n];
            const pair = a < b ? `${a} ${b}` : `${b} ${a}`;
            const seen = neighbours.get(r.ids[i]);
            if (seen === undefined) neighbours.set(r.ids[i], pair);
            else if (seen !== pair) junction[r.ids[i]] = 1;
        }
    }
    // Each ring cut into arcs at its junctions; a ring without any is one
    // closed arc, cut at its westmost (then southmost) point, which its
    // other copies share.
    const arcs = new Map();  // key -> [Arc]
    const arcList = [];
    function arcOf(ids) {
        let forward = ids[0] < ids[ids.length - 1] ||
            (ids[0] === ids[ids.length - 1] && ids[1] <= ids[ids.length - 2]);
        const seq = forward ? ids : ids.slice().reverse();
        const key = `${seq[0]} ${seq[1]} ${seq[seq.length - 1]} ${seq.length}`;
        let list = arcs.get(key);
        if (!list) arcs.set(key, list = []);
        let arc = list.find(a => a.ids.every((id, i) => id === seq[i]));
        if (!arc) {
            arc = new Arc(seq, vx, vy, qx, qy);
            list.push(arc);
            arcList.push(arc);
        }
        return { arc, forward };
    }
    for (const r of rings) {
        const n = r.ids.length;
        r.arcs = [];
        if (n < 3) continue;
        let start = r.ids.findIndex(id => junction[id]);
        if (start < 0) {
            start = 0;
            for (let i = 1; i < n; i++) {
                const a = r.ids[i], b = r.ids[start];
                if (vx[a] < vx[b] || (vx[a] === vx[b] && vy[a] < vy[b])) start = i;
            }
            const ids = [];
            for (let i = 0; i <= n; i++) ids.push(r.ids[(start + i) % n]);
            r.arcs.push(arcOf(ids));
            continue;
        }
        let ids = [r.ids[start]];
        for (let i = 1; i <= n; i++) {
            const id = r.ids[(start + i) % n];
            ids.push(id);
            if (junction[id]) {
                r.arcs.push(arcOf(ids));
                ids = [id];
            }
        }
    }
    // One line drawn twice becomes one.
    const byEnds = new Map();
    for (const arc of arcList) {
        const ids = arc.ids;
        if (ids[0] === ids[ids.length - 1]) continue;
        const key = `${ids[0]} ${ids[ids.length - 1]}`;
        if (!byEnds.has(key)) byEnds.set(key, []);
        byEnds.get(key).push(arc);
    }
    const twinOf = new Map();
    for (const list of byEnds.values())
        for (let i = 1; i < list.length; i++)
            for (let j = 0; j < i; j++)
                if (!twinOf.has(list[j]) && twins(list[i], list[j])) {
                    twinOf.set(list[i], list[j]);
                    twinArcs++;
                    break;
                }
    for (const r of rings) r.arcs = r.arcs.map(({ arc, forward }) => ({ arc: twinOf.get(arc) ?? arc, forward }));
    const kept = arcList.filter(arc => !twinOf.has(arc));
    // Points put back where kept edges meet, or where a kept edge would move
    // a kept point to its other side, until the edges that still meet are the
    // source's own.
    for (let progress = true; progress;) {
        progress = false;
        for (const [e, f] of conflicts(kept)) {
            const a = e.arc.refine(e.start), b = f.arc.refine(f.start);
            progress = progress || a || b;
        }
        for (const [arc, a] of sweptPoints(kept)) progress = arc.refine(a) || progress;
    }
    // The rings again from their arcs, polygon by polygon.
    const polygons = new Map();  // polygon -> { zone, outer, holes }
    for (const r of rings) {
        const q = [];
        for (const { arc, forward } of r.arcs) {
            const k = arc.kept();
            const n = k.at.length;
            for (let i = 0; i + 1 < n; i++) {
                const j = forward ? i : n - 1 - i;
                q.push([k.qx[j], k.qy[j]]);
            }
        }
        if (!polygons.has(r.polygon)) polygons.set(r.polygon, { zone: r.zone, outer: [], holes: [] });
        const polygon = polygons.get(r.polygon);
        if (r.outer) polygon.outer = q; else polygon.holes.push(q);
    }
    const pieces = [];
    for (const { zone, outer, holes } of polygons.values()) {
        const mended = mendPolygon(outer, holes);
        if (!mended) {
            unsoundPieces.push(['a ring that crosses itself', outer[0][1] / UNITS, outer[0][0] / UNITS]);
            continue;
        }
        for (const rs of mended) {
            const why = unsound(rs);
            if (why) unsoundPieces.push([why, rs[0][0][1] / UNITS, rs[0][0][0] / UNITS]);
            pieces.push({ zone, rings: rs });
        }
    }
    return pieces;
}

// --- cell corners and edges --------------------------------------------------

// A seeded generator, so that the points are the same on every run.
function seededRandom(seed) {
    return () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = seed;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// How far inside a cell the places by its corners and edges lie, in degrees:
// a few tenths of a metre, more than the source's rounding to 1e-6 degree and
// less than the file's whole units.
const CELL_INSET = 3e-6;
// The place by each corner of a cell, [latitude, longitude].
const cornersOf = cell => [[cell.top - CELL_INSET, cell.left + CELL_INSET], [cell.top - CELL_INSET, cell.right - CELL_INSET],
                           [cell.bottom + CELL_INSET, cell.left + CELL_INSET],
                           [cell.bottom + CELL_INSET, cell.right - CELL_INSET]];

// Whether a polygon of the source holds the place, as the package's lookup
// reads it: inside its outer ring and in none of its holes.
function sourceHolds(polygon, lat, lon) {
    const [outer, ...holes] = polygon.map(r => r.slice(0, -1));
    return ringHolds(outer, lon, lat) === true && !holes.some(h => ringHolds(h, lon, lat) === true);
}
// Whether a piece of the file holds the place, as the reader counts
// crossings over all its rings.
function pieceHolds(piece, lat, lon) {
    const x = lon * UNITS, y = lat * UNITS;
    let inside = false;
    for (const q of piece.rings)
        for (let i = 0, j = q.length - 1; i < q.length; j = i++) {
            const [xi, yi] = q[i], [xj, yj] = q[j];
            if ((yi > y) !== (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
    return inside;
}

// Every corner of a cell that an area of the source holds must lie in an area
// of the file: the simplification keeps the points on the cell's edges.
let coveredCorners = 0;
const uncoveredCorners = [];
function checkCorners(fc, cell, pieces) {
    for (const [lat, lon] of cornersOf(cell)) {
        if (!fc.features.some(f => polygonsOf(f.geometry).some(p => sourceHolds(p, lat, lon)))) continue;
        coveredCorners++;
        if (!pieces.some(p => pieceHolds(p, lat, lon))) uncoveredCorners.push([lat, lon]);
    }
}

// For the tests: a corner of some cells, and a place on an edge of some
// others, each so far from every border and coast of the source (the lines
// that do not run along the cell's edges) that the file must answer there as
// the package does.
const FAR_KM = 0.2;
const cellEdgePlaces = [];
const edgeRandom = seededRandom(0xce11ed6e);
function sampleCellEdges(fc, cell) {
    const places = [];
    if (edgeRandom() < 0.15) places.push(cornersOf(cell)[Math.floor(edgeRandom() * 4)]);
    if (edgeRandom() < 0.15) {
        const t = edgeRandom(), side = Math.floor(edgeRandom() * 4);
        const lat = cell.bottom + CELL_INSET + t * (cell.top - cell.bottom - 2 * CELL_INSET);
        const lon = cell.left + CELL_INSET + t * (cell.right - cell.left - 2 * CELL_INSET);
        places.push([[cell.top - CELL_INSET, lon], [cell.bottom + CELL_INSET, lon], [lat, cell.left + CELL_INSET],
                     [lat, cell.right - CELL_INSET]][side]);
    }
    for (const [lat, lon] of places)
        if (borderKm(fc, cell, lat, lon) > FAR_KM) cellEdgePlaces.push([lat, lon]);
}
function borderKm(fc, cell, lat, lon) {
    const c = Math.cos(rad(lat)) * KM_PER_DEGREE;
    const side = (x, y) => [Math.abs(x - cell.left) <= ON_EDGE, Math.abs(x - cell.right) <= ON_EDGE,
                            Math.abs(y - cell.bottom) <= ON_EDGE, Math.abs(y - cell.top) <= ON_EDGE];
    let best = Infinity;
    for (const f of fc.features)
        for (const polygon of polygonsOf(f.geometry))
            for (const ring of polygon)
                for (let i = 0; i + 1 < ring.length; i++) {
                    const [ax, ay] = ring[i], [bx, by] = ring[i + 1];
                    const sa = side(ax, ay), sb = side(bx, by);
                    if (sa.some((on, k) => on && sb[k])) continue;
                    best = Math.min(best, distanceKm((lon - ax) * c, (lat - ay) * KM_PER_DEGREE,
                                                      (bx - ax) * c, (by - ay) * KM_PER_DEGREE));
                }
    return best;
}
// The distance from a point to the segment from the origin to (dx, dy).
function distanceKm(px, py, dx, dy) {
    const len2 = dx * dx + dy * dy;
    const t = len2 > 0 ? Math.max(0, Math.min(1, (px * dx + py * dy) / len2)) : 0;
    return Math.hypot(t * dx - px, t * dy - py);
}

// --- writing ----------------------------------------------------------------

class Bytes {
    constructor() { this.parts = []; this.size = 0; this.buf = Buffer.alloc(1 << 16); this.at = 0; }
    u8(v) {
        if (this.at === this.buf.length) this.flush();
        this.buf[this.at++] = v & 0xff;
        this.size++;
    }
    u16(v) { this.u8(v); this.u8(v >> 8); }
    u32(v) { this.u16(v & 0xffff); this.u16(v >>> 16); }
    i32(v) { this.u32(v >>> 0); }
    align() { while (this.size % 4) this.u8(0); }
    flush() { this.parts.push(Buffer.from(this.buf.subarray(0, this.at))); this.at = 0; }
    done() { this.flush(); return Buffer.concat(this.parts); }
}

// Source points of the borders and coasts, for the test points, cell by cell
// depth first.
const borderPoints = [];
(function borders(node) {
    if (node === undefined || Array.isArray(node)) return;
    if (node.pos >= 0 && node.len) {
        for (const f of geometry(node).features)
            for (const polygon of polygonsOf(f.geometry))
                for (const ring of polygon)
                    if (ring.length > 4) borderPoints.push(ring[(ring.length * 0.37) | 0]);
        return;
    }
    for (const q of 'abcd') borders(node[q]);
})(index.lookup);

const nodes = [];      // [kind, first, count]
const zoneList = [];
const pieces = [];     // { zone, rings, bounds }
const points = new Bytes();
const ringStarts = [];
let pointsOut = 0, leaves = 0, longSteps = 0;
// A step between two points of a ring is two i16 where both fit (by far the
// most), else the mark LONG, 0 and two i32.
const SHORT = 32768, LONG = 0x8000;

// Breadth first, so that a split's four children are the next nodes placed.
const queue = [{ node: index.lookup, cell: WORLD, at: 0 }];
nodes.push(null);
for (let head = 0; head < queue.length; head++) {
    const { node, cell, at } = queue[head];
    if (node === undefined || (Array.isArray(node) && node.length === 0)) {
        nodes[at] = [0, 0, 0];
    } else if (Array.isArray(node)) {
        nodes[at] = [1, zoneList.length, node.length];
        for (const z of node) {
            zoneList.push(z);
            zoneKm2[z] += cellKm2(cell);
        }
    } else if (node.pos >= 0 && node.len) {
        const fc = geometry(node);
        const cellPiecesHere = cellPieces(fc, cell);
        checkCorners(fc, cell, cellPiecesHere);
        sampleCellEdges(fc, cell);
        nodes[at] = cellPiecesHere.length ? [2, pieces.length, cellPiecesHere.length] : [0, 0, 0];
        for (const p of cellPiecesHere) {
            let west = Infinity, south = Infinity, east = -Infinity, north = -Infinity;
            const first = ringStarts.length;
            for (const r of p.rings) {
                ringStarts.push(points.size);
                for (const [i, [x, y]] of r.entries()) {
                    if (i === 0) {
                        points.i32(x);
                        points.i32(y);
                    } else {
                        const dx = x - r[i - 1][0], dy = y - r[i - 1][1];
                        if (Math.abs(dx) < SHORT && Math.abs(dy) < SHORT) {
                            points.u16(dx & 0xffff);
                            points.u16(dy & 0xffff);
                        } else {
                            points.u16(LONG);
                            points.u16(0);
                            points.i32(dx);
                            points.i32(dy);
                            longSteps++;
                        }
                    }
                    west = Math.min(west, x); east = Math.max(east, x);
                    south = Math.min(south, y); north = Math.max(north, y);
                }
                pointsOut += r.length;
            }
            pieces.push({ zone: p.zone, bounds: [west, south, east, north], first, count: p.rings.length });
        }
        leaves++;
    } else {
        const first = nodes.length;
        nodes[at] = [3, first, 4];
        for (const q of 'abcd') {
            queue.push({ node: node[q], cell: quarter(cell, q), at: nodes.length });
            nodes.push(null);
        }
    }
}
ringStarts.push(points.size);
if (uncoveredCorners.length) {
    console.error(`${uncoveredCorners.length} cell corners in an area of the source are in none, the first ` +
                  `${uncoveredCorners[0].join(' ')}`);
    process.exit(1);
}
const pointBytesUsed = points.size;
points.align();
const pointBytes = points.done();
if (unsoundPieces.length) {
    const [why, lat, lon] = unsoundPieces[0];
    console.error(`${unsoundPieces.length} pieces are not sound polygons, the first near ${lat} ${lon}: ${why}`);
    process.exit(1);
}

const out = new Bytes();
for (const c of 'VZA2') out.u8(c.charCodeAt(0));
out.u32(TOLERANCE_M);
out.u32(UNITS);
for (const n of [index.timezones.length, nodes.length, zoneList.length, pieces.length, ringStarts.length - 1,
                 pointBytesUsed])
    out.u32(n);
for (const [z, name] of index.timezones.entries()) {
    if (!/^[\x21-\x7e]+$/.test(name) || name.length > 255) throw new Error('zone name ' + name);
    out.u32(Math.round(zoneKm2[z]));
    out.u8(name.length);
    for (const ch of name) out.u8(ch.charCodeAt(0));
}
out.align();
for (const [kind, first, count] of nodes) {
    if (first >= 2 ** 30) throw new Error('too many nodes');
    out.u32(kind + first * 4);
    out.u32(count);
}
for (const z of zoneList) out.u16(z);
out.align();
for (const p of pieces) {
    out.u16(p.zone);
    out.u16(0);
    for (const b of p.bounds) out.i32(b);
    out.u32(p.first);
    out.u32(p.count);
}
for (const s of ringStarts) out.u32(s);
const body = Buffer.concat([out.done(), pointBytes]);

// CRC-32C, byte by byte from its table.
const crcTable = new Uint32Array(256);
for (let i = 0; i < 256; i++) {
    let c = i;
    for (let k = 0; k < 8; k++) c = c & 1 ? (c >>> 1) ^ 0x82f63b78 : c >>> 1;
    crcTable[i] = c >>> 0;
}
let crc = 0xffffffff;
for (const b of body) crc = crcTable[(crc ^ b) & 0xff] ^ (crc >>> 8);
crc = (crc ^ 0xffffffff) >>> 0;
const tail = Buffer.alloc(4);
tail.writeUInt32LE(crc);

const outFile = path.join(repo, 'data', 'zone_areas.bin');
writeOrExit(outFile, Buffer.concat([body, tail]));
console.log(`${outFile}: ${body.length + 4} bytes, ${index.timezones.length} zones, ${leaves} cells of pieces, ` +
            `${pieces.length} pieces, ${ringStarts.length - 1} rings, ${pointsOut} of ${pointsIn} points kept ` +
            `(tolerance ${TOLERANCE_M} m, ${longSteps} long steps); ${twinArcs} lines drawn twice kept once, ` +
            `${droppedRings} rings enclosing nothing and ${droppedHoles} holes outside their polygon left out, ` +
            `${splitRings} rings touching themselves split; ${coveredCorners} cell corners in areas, all covered`);

// --- test points ------------------------------------------------------------

// The zones the package's lookup gives at a place, in the order the program
// prefers them (the area that covers less ground first, then by name, as the
// file gives them); Etc/GMT* is open sea.
function answer(lat, lon) {
    const zones = geoTz.find(lat, lon);
    const km2 = z => Math.round(zoneKm2[zoneNumber.get(z)]);
    if (zones.some(z => !zoneNumber.has(z))) return zones.join('|');
    return zones.sort((a, b) => km2(a) - km2(b) || (a < b ? -1 : a > b ? 1 : 0)).join('|');
}
const degrees = v => (Math.round(v * 1e6) / 1e6).toFixed(6);
const lines = [
    `# geo-tz ${pkg.version}: points and the zones its lookup (geo-tz/all) gives`,
    '# there, made by tools/make_zone_areas.mjs with data/zone_areas.bin; Etc/GMT* is open sea.',
    '# latitude longitude zone[|zone...], in the order of preference of the file',
];
const random = seededRandom(0x5eed2026);
function addPoint(lat, lon) {
    lat = Math.round(Math.max(-89.99, Math.min(89.99, lat)) * 1e6) / 1e6;
    lon = Math.round(Math.max(-179.99, Math.min(179.99, lon)) * 1e6) / 1e6;
    lines.push(`${degrees(lat)} ${degrees(lon)} ${answer(lat, lon)}`);
}
// 2,000 points all over the globe (uniform on the sphere) ...
for (let i = 0; i < 2000; i++) addPoint(Math.asin(2 * random() - 1) * 180 / Math.PI, 360 * random() - 180);
// ... and 2,000 within 2 km of a point of the source's borders and coasts,
// where the simplification shows.
for (let i = 0; i < 2000; i++) {
    const [lon, lat] = borderPoints[Math.floor(random() * borderPoints.length)];
    const km = 2 * Math.sqrt(random()), angle = 2 * Math.PI * random();
    const dLat = km * Math.sin(angle) / KM_PER_DEGREE;
    const dLon = km * Math.cos(angle) / (KM_PER_DEGREE * Math.max(0.05, Math.cos(lat * Math.PI / 180)));
    addPoint(lat + dLat, lon + dLon);
}
const pointsFile = path.join(repo, 'tests', 'place', 'data', 'zone_area_points.txt');
writeOrExit(pointsFile, lines.join('\n') + '\n');
console.log(`${pointsFile}: ${lines.length - 3} points`);

const edgeLines = [
    `# geo-tz ${pkg.version}: places just inside the corners and edges of the cells of`,
    '# pieces, more than 200 m from every border and coast of the source, and the',
    '# zones its lookup gives there; made by tools/make_zone_areas.mjs with',
    '# data/zone_areas.bin. Etc/GMT* is open sea.',
    '# latitude longitude zone[|zone...], in the order of preference of the file',
];
for (const [lat, lon] of cellEdgePlaces) edgeLines.push(`${degrees(lat)} ${degrees(lon)} ${answer(lat, lon)}`);
const edgesFile = path.join(repo, 'tests', 'place', 'data', 'zone_area_cell_edges.txt');
writeOrExit(edgesFile, edgeLines.join('\n') + '\n');
console.log(`${edgesFile}: ${edgeLines.length - 5} places`);
