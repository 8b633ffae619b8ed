// Makes data/zone_areas.bin, the world's time-zone areas that give a place typed
// by hand its clock, from the npm package geo-tz (the timezone-boundary-builder
// polygons, one area per tz name, cut into the cells of a quadtree), and the
// test points tests/place/data/zone_area_points.txt, answered by the package's
// own lookup. Needs Node.js and the package, nothing else:
//
//   npm install --prefix /tmp/zone-areas geo-tz@8.1.10
//   node tools/make_zone_areas.mjs /tmp/zone-areas/node_modules
//
// The file keeps the package's quadtree as it is (so a point falls into the same
// cell as in the package) and simplifies every ring of every cell's pieces by
// Douglas-Peucker, in kilometres on the ground, to TOLERANCE_M: no simplified
// edge strays from the source's by more than that. Coordinates are whole units
// of 1e-5 degree (about a metre), each ring's first point as it is and the others
// as differences, zigzag varints. Layout (little-endian), read by
// src/place/zone_areas.cpp:
//
//   "VZA1"  u32 tolerance in metres  u32 unit denominator (100000)
//   u16 zone count, then each name: u8 length, bytes (ASCII)
//   the tree in preorder, each node a byte:
//     0  no area (sea)
//     1  the whole cell in areas: u8 count, u16 zone each
//     2  pieces: varint count; each piece u16 zone, varint rings; each ring
//        varint points, then the points (lon, lat) as said above
//     3  split: the four children follow, in the package's order
//        (north-east, north-west, south-west, south-east)
//   u64 checksum of every byte before it: FNV-1a over 8-byte little-endian
//   words, then over the bytes left one by one
//
// The output is the same on every run with the same package version.

import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { fileURLToPath } from 'url';

const TOLERANCE_M = 100;
const UNITS = 100000;
const KM_PER_DEGREE = 111.195;  // on a sphere of 6371 km
const PACKAGE_VERSION = '8.1.10';

const modules = process.argv[2];
if (!modules) {
    console.error('usage: node tools/make_zone_areas.mjs NODE_MODULES_FOLDER');
    process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'noop.js'));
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
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// --- simplification -------------------------------------------------------

// Douglas-Peucker over points already in kilometres; marks the points kept.
function douglasPeucker(pts, first, last, tolKm, keep) {
    const stack = [[first, last]];
    while (stack.length) {
        const [a, b] = stack.pop();
        const [ax, ay] = pts[a], [bx, by] = pts[b];
        const dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        let worst = -1, at = -1;
        for (let i = a + 1; i < b; i++) {
            const [px, py] = pts[i];
            let t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
            t = Math.max(0, Math.min(1, t));
            const ex = ax + t * dx - px, ey = ay + t * dy - py, d = ex * ex + ey * ey;
            if (d > worst) { worst = d; at = i; }
        }
        if (at >= 0 && worst > tolKm * tolKm) {
            keep[at] = 1;
            stack.push([a, at], [at, b]);
        }
    }
}

// A closed ring ([lon, lat] points, the last one the first again) simplified;
// the result has no closing point. The ring is cut at its first point and the
// point farthest from it, so that even a small island keeps a shape.
function simplifyRing(ring) {
    const n = ring.length - 1;
    if (n < 3) return null;
    const midLat = ring.reduce((s, p) => s + p[1], 0) / ring.length;
    const c = Math.cos(midLat * Math.PI / 180);
    const pts = ring.map(p => [p[0] * c * KM_PER_DEGREE, p[1] * KM_PER_DEGREE]);
    let far = 1, farD = -1;
    for (let i = 1; i < n; i++) {
        const d = (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2;
        if (d > farD) { farD = d; far = i; }
    }
    const keep = new Uint8Array(n + 1);
    keep[0] = keep[far] = keep[n] = 1;
    douglasPeucker(pts, 0, far, TOLERANCE_M / 1000, keep);
    douglasPeucker(pts, far, n, TOLERANCE_M / 1000, keep);
    const out = [];
    for (let i = 0; i < n; i++) {
        if (!keep[i]) continue;
        const q = [Math.round(ring[i][0] * UNITS), Math.round(ring[i][1] * UNITS)];
        const prev = out[out.length - 1];
        if (!prev || prev[0] !== q[0] || prev[1] !== q[1]) out.push(q);
    }
    return out.length >= 3 ? out : null;
}

// --- writing ----------------------------------------------------------------

const bytes = [];
const u8 = v => bytes.push(v & 0xff);
const u16 = v => { u8(v); u8(v >> 8); };
const u32 = v => { u16(v & 0xffff); u16(v >>> 16); };
function varint(v) {
    if (v < 0 || !Number.isSafeInteger(v)) throw new Error('varint ' + v);
    while (v >= 0x80) { u8((v % 0x80) | 0x80); v = Math.floor(v / 0x80); }
    u8(v);
}
const zigzag = v => (v >= 0 ? 2 * v : -2 * v - 1);

for (const c of 'VZA1') u8(c.charCodeAt(0));
u32(TOLERANCE_M);
u32(UNITS);
u16(index.timezones.length);
for (const name of index.timezones) {
    if (!/^[\x21-\x7e]+$/.test(name) || name.length > 255) throw new Error('zone name ' + name);
    u8(name.length);
    for (const ch of name) u8(ch.charCodeAt(0));
}

let pointsIn = 0, pointsOut = 0, ringsOut = 0, leaves = 0;
const borderPoints = [];  // source points of the pieces, for the test points

function writePieces(cell) {
    const fc = geobuf.decode(new Pbf(features.subarray(cell.pos, cell.pos + cell.len)));
    const pieces = [];
    for (const f of fc.features) {
        const zone = index.timezones.indexOf(f.properties.tzid);
        if (zone < 0) throw new Error('unknown zone ' + f.properties.tzid);
        const g = f.geometry;
        const polygons = g.type === 'Polygon' ? [g.coordinates] : g.type === 'MultiPolygon' ? g.coordinates : [];
        for (const polygon of polygons) {
            const rings = [];
            for (const [k, ring] of polygon.entries()) {
                pointsIn += ring.length - 1;
                if (ring.length > 4) borderPoints.push(ring[(ring.length * 0.37) | 0]);
                const r = simplifyRing(ring);
                if (r) rings.push(r);
                // A polygon whose outer ring vanished is left out whole.
                else if (k === 0) break;
            }
            if (rings.length) pieces.push({ zone, rings });
        }
    }
    u8(2);
    varint(pieces.length);
    for (const p of pieces) {
        u16(p.zone);
        varint(p.rings.length);
        for (const r of p.rings) {
            varint(r.length);
            pointsOut += r.length;
            ringsOut++;
            let [px, py] = [0, 0];
            for (const [x, y] of r) {
                varint(zigzag(x - px));
                varint(zigzag(y - py));
                [px, py] = [x, y];
            }
        }
    }
    leaves++;
}

function writeNode(node) {
    if (node === undefined) return u8(0);
    if (Array.isArray(node)) {
        u8(1);
        u8(node.length);
        for (const z of node) u16(z);
        return;
    }
    if (node.pos >= 0 && node.len) return writePieces(node);
    u8(3);
    for (const q of 'abcd') writeNode(node[q]);
}
u8(3);
for (const q of 'abcd') writeNode(index.lookup[q]);

// FNV-1a over the bytes taken eight at a time as little-endian words, then the
// bytes left one by one.
function checksum(data) {
    let h = 0xcbf29ce484222325n;
    const prime = 0x100000001b3n, mask = (1n << 64n) - 1n;
    const whole = data.length - (data.length % 8);
    const view = Buffer.from(data);
    for (let i = 0; i < whole; i += 8) h = ((h ^ view.readBigUInt64LE(i)) * prime) & mask;
    for (let i = whole; i < data.length; i++) h = ((h ^ BigInt(data[i])) * prime) & mask;
    return h;
}
let hash = checksum(bytes);
for (let i = 0; i < 8; i++) { u8(Number(hash & 0xffn)); hash >>= 8n; }

const out = path.join(repo, 'data', 'zone_areas.bin');
fs.writeFileSync(out, Buffer.from(bytes));
console.log(`${out}: ${bytes.length} bytes, ${index.timezones.length} zones, ${leaves} cells of pieces, ` +
            `${ringsOut} rings, ${pointsOut} of ${pointsIn} points kept (tolerance ${TOLERANCE_M} m)`);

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
