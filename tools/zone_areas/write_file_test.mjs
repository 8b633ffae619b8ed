// Tests of how the zone-area generator puts a file in place
// (tools/zone_areas/write_file.mjs). Each write runs in a child process, as
// the generator does its own, so that a write cut short is a real one: the
// child runs under a file-size limit (bash's ulimit -f, in kilobytes) smaller
// than what it writes.
//
//   node tools/zone_areas/write_file_test.mjs

import assert from 'assert';
import { spawnSync } from 'child_process';
import fs from 'fs';
import os from 'os';
import path from 'path';
import test from 'node:test';
import { fileURLToPath, pathToFileURL } from 'url';

const helper = pathToFileURL(path.join(path.dirname(fileURLToPath(import.meta.url)), 'write_file.mjs')).href;

// Writes `bytes` bytes of a repeated pattern into `file` with writeOrExit, as
// the generator does, and then says it did; under a file-size limit of
// `limitKb` kilobytes when given.
function writeInChild(file, bytes, limitKb) {
    const code = `
        import { writeOrExit } from ${JSON.stringify(helper)};
        const data = Buffer.alloc(${bytes}, 'zone areas ');
        writeOrExit(${JSON.stringify(file)}, data);
        console.log('written');`;
    const limit = limitKb === undefined ? 'unlimited' : String(limitKb);
    return spawnSync('bash', ['-c', 'ulimit -f "$1" && exec "$0" --input-type=module -e "$2"', process.execPath, limit,
                              code], { encoding: 'utf8' });
}

function scratch() {
    return fs.mkdtempSync(path.join(os.tmpdir(), 'write-file-test-'));
}

test('a write cut short by the file-size limit fails and leaves the old file', () => {
    const folder = scratch();
    try {
        const file = path.join(folder, 'zone_areas.bin');
        fs.writeFileSync(file, 'the file before');
        // 64 KiB under a limit of 16 KiB: the first write takes 16 KiB, the
        // next one is refused.
        const run = writeInChild(file, 64 * 1024, 16);
        assert.strictEqual(run.status, 1, run.stderr);
        assert.doesNotMatch(run.stdout, /written/);
        assert.match(run.stderr, new RegExp(`${file.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} was not written \\(.*\\); ` +
                                            'the file there before is left as it was'));
        assert.strictEqual(fs.readFileSync(file, 'utf8'), 'the file before');
        assert.deepStrictEqual(fs.readdirSync(folder), ['zone_areas.bin']);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});

test('a whole write replaces the old file and leaves nothing beside it', () => {
    const folder = scratch();
    try {
        const file = path.join(folder, 'zone_areas.bin');
        fs.writeFileSync(file, 'the file before');
        // Under a limit larger than the file, then under none.
        for (const limitKb of [128, undefined]) {
            const run = writeInChild(file, 64 * 1024, limitKb);
            assert.strictEqual(run.status, 0, run.stderr);
            assert.match(run.stdout, /written/);
            assert.deepStrictEqual(fs.readFileSync(file), Buffer.alloc(64 * 1024, 'zone areas '));
            assert.deepStrictEqual(fs.readdirSync(folder), ['zone_areas.bin']);
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});

test('a text is written as UTF-8, into a folder made for it', async () => {
    const { writeByRename } = await import(helper);
    const folder = scratch();
    try {
        const file = path.join(folder, 'data', 'points.txt');
        const text = '# Киев\n50.45 30.52 Europe/Kyiv\n';
        writeByRename(file, text);
        assert.deepStrictEqual(fs.readFileSync(file), Buffer.from(text, 'utf8'));
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});
