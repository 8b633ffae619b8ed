// Makes data/zone_areas.bin, the world's time-zone areas that give a place typed
// by hand its clock, from the npm package geo-tz (the timezone-boundary-builder
// polygons, one area per tz name, cut into the cells of a quadtree), and the
// test points tests/place/data/zone_area_points.txt, answered by the package's
// own lookup. Needs Node.js and the packages pinned in tools/zone_areas, nothing
// else:
//
//   npm ci --prefix tools/zone_areas
//   node tools/make_zone_areas.mjs            # about 15 seconds
//
// (an argument names another node_modules folder that holds the same versions).
//
// The file keeps the package's quadtree as it is (so a point falls into the same
// cell as in the package) and simplifies the rings of every cell's pieces by
// Douglas-Peucker, in kilometres on the ground, to TOLERANCE_M: no simplified
// edge strays from the source's by more than that. A border that two areas share
// (or three, where areas overlap) is simplified once for all of them, so that the
// simplification opens no gap and no overlap between neighbours. Where two
// simplified edges of a cell would cross or touch (a ring crossing itself, or a
// border crossing another), points of the source are put back until none does;
// the tool fails if any crossing is left. Coordinates are whole units of 1e-5
// degree (about a metre).
//
// Each zone carries the ground its area covers, in km², summed over the source's
// polygons: where two areas overlap, the reader prefers the one that covers less
// ground (the more local of the two).
//
// Layout (little-endian), read by src/place/zone_areas.cpp, which reads the
// tables in place; every table starts on a multiple of 4 bytes:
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

// A line of a cell's borders and coasts between two junctions (points where
// more than two lines meet, or where the areas on its sides change), or a
// whole ring that meets no other line. Simplified once, whichever rings use it.
class Arc {
    constructor(ids, vx, vy) {
        this.ids = ids;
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
            qx.push(quantize(this.lon[i]));
            qy.push(quantize(this.lat[i]));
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

let pointsIn = 0;
const crossedRings = [];  // [latitude, longitude] of a crossing in each ring that crosses itself

// Whether two edges of a ring cross each other (each passes from one side of
// the other to the other side), other than two edges next to each other.
function crossesItself(q) {
    const n = q.length;
    const edges = [];
    for (let i = 0; i < n; i++) {
        const [ax, ay] = q[i], [bx, by] = q[(i + 1) % n];
        edges.push({ i, ax, ay, bx, by, minX: Math.min(ax, bx), maxX: Math.max(ax, bx),
                     minY: Math.min(ay, by), maxY: Math.max(ay, by) });
    }
    edges.sort((p, r) => p.minX - r.minX);
    for (let a = 0; a < n; a++) {
        const e = edges[a];
        for (let b = a + 1; b < n && edges[b].minX <= e.maxX; b++) {
            const f = edges[b];
            if (f.minY > e.maxY || f.maxY < e.minY) continue;
            const gap = Math.abs(e.i - f.i);
            if (gap <= 1 || gap === n - 1) continue;
            if (turn(e.ax, e.ay, e.bx, e.by, f.ax, f.ay) * turn(e.ax, e.ay, e.bx, e.by, f.bx, f.by) < 0 &&
                turn(f.ax, f.ay, f.bx, f.by, e.ax, e.ay) * turn(f.ax, f.ay, f.bx, f.by, e.bx, e.by) < 0)
                return [e.ay / UNITS, e.ax / UNITS];
        }
    }
    return null;
}

// The pieces of one cell: its polygons with their rings simplified as said.
function cellPieces(fc) {
    // The points of the cell, numbered; the same point of the source is one
    // number whichever ring it is on.
    const vx = [], vy = [], number = new Map();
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
                    }
                    if (ids[ids.length - 1] !== id) ids.push(id);
                }
                while (ids.length > 1 && ids[0] === ids[ids.length - 1]) ids.pop();
                rings.push({ zone, polygon: polygonId, outer: k === 0, ids });
            }
        }
    }
    // Junctions: a point seen with other neighbours than before.
    const neighbours = new Map(), junction = new Uint8Array(vx.length);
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
            arc = new Arc(seq, vx, vy);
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
    // Points put back where kept edges meet, until the edges that still meet
    // are the source's own.
    for (;;) {
        let progress = false;
        for (const [e, f] of conflicts(arcList)) {
            const a = e.arc.refine(e.start), b = f.arc.refine(f.start);
            progress = progress || a || b;
        }
        if (!progress) break;
    }
    // The rings again from their arcs.
    const pieces = new Map();  // polygon -> { zone, rings }
    const dropped = new Set();
    for (const r of rings) {
        if (dropped.has(r.polygon)) continue;
        const q = [];
        for (const { arc, forward } of r.arcs) {
            const k = arc.kept();
            const n = k.at.length;
            for (let i = 0; i + 1 < n; i++) {
                const j = forward ? i : n - 1 - i;
                const p = [k.qx[j], k.qy[j]];
                const prev = q[q.length - 1];
                if (!prev || prev[0] !== p[0] || prev[1] !== p[1]) q.push(p);
            }
        }
        while (q.length > 1 && q[0][0] === q[q.length - 1][0] && q[0][1] === q[q.length - 1][1]) q.pop();
        if (q.length < 3) {
            // A polygon whose outer ring vanished is left out whole.
            if (r.outer) dropped.add(r.polygon);
            continue;
        }
        const crossing = crossesItself(q);
        if (crossing) crossedRings.push(crossing);
        let piece = pieces.get(r.polygon);
        if (!piece) pieces.set(r.polygon, piece = { zone: r.zone, rings: [] });
        piece.rings.push(q);
    }
    return [...pieces.entries()].filter(([id]) => !dropped.has(id)).map(([, p]) => p);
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
        const cellPiecesHere = cellPieces(geometry(node));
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
const pointBytesUsed = points.size;
points.align();
const pointBytes = points.done();
if (crossedRings.length) {
    console.error(`${crossedRings.length} rings cross themselves, the first near ${crossedRings[0].join(' ')}`);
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
fs.writeFileSync(outFile, Buffer.concat([body, tail]));
console.log(`${outFile}: ${body.length + 4} bytes, ${index.timezones.length} zones, ${leaves} cells of pieces, ` +
            `${pieces.length} pieces, ${ringStarts.length - 1} rings, ${pointsOut} of ${pointsIn} points kept ` +
            `(tolerance ${TOLERANCE_M} m, ${longSteps} long steps), ${crossedRings.length} rings crossing themselves`);

// --- test points ------------------------------------------------------------

// A seeded generator, so that the points are the same on every run.
let seed = 0x5eed2026;
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const lines = [
    `# geo-tz ${pkg.version}: points and the zones its lookup (geo-tz/all) gives`,
    '# there, made by tools/make_zone_areas.mjs with data/zone_areas.bin; Etc/GMT* is open sea.',
    '# latitude longitude zone[|zone...]',
];
function addPoint(lat, lon) {
    lat = Math.max(-89.99, Math.min(89.99, lat));
    lon = Math.max(-179.99, Math.min(179.99, lon));
    lat = Math.round(lat * 1e6) / 1e6;
    lon = Math.round(lon * 1e6) / 1e6;
    lines.push(`${lat.toFixed(6)} ${lon.toFixed(6)} ${geoTz.find(lat, lon).join('|')}`);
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
fs.mkdirSync(path.dirname(pointsFile), { recursive: true });
fs.writeFileSync(pointsFile, lines.join('\n') + '\n');
console.log(`${pointsFile}: ${lines.length - 3} points`);
