// How the zone-area generator (tools/make_zone_areas.mjs) puts a file in
// place: written beside the old file and renamed over it once every byte is
// on disk, so that a program that has the old file open keeps reading the old
// one whole, and a write cut short (a full disk, a file-size limit) never
// takes its place.

import fs from 'fs';
import path from 'path';

// Writes data (a Buffer, or a string as UTF-8) to file by way of file + '.new'.
// Throws, with the old file as it was and no '.new' left, when not every byte
// reached the disk.
export function writeByRename(file, data) {
    const bytes = typeof data === 'string' ? Buffer.from(data, 'utf8') : data;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const fresh = `${file}.new`;
    try {
        const fd = fs.openSync(fresh, 'w');
        try {
            // One write may take fewer bytes than it is given; the next one
            // then says why, or takes the rest.
            for (let done = 0; done < bytes.length;) {
                const n = fs.writeSync(fd, bytes, done, bytes.length - done);
                if (n <= 0) throw new Error(`no byte written after ${done} of ${bytes.length}`);
                done += n;
            }
            fs.fsyncSync(fd);
            const size = fs.fstatSync(fd).size;
            if (size !== bytes.length) throw new Error(`${size} bytes on disk of ${bytes.length}`);
        } finally {
            fs.closeSync(fd);
        }
        fs.renameSync(fresh, file);
    } catch (e) {
        fs.rmSync(fresh, { force: true });
        throw new Error(`${file} was not written (${e.message}); the file there before is left as it was`);
    }
}

// The same for the generator: a file that cannot be written whole ends the
// run with the reason and a failing exit code, before the run reports success.
export function writeOrExit(file, data) {
    try {
        writeByRename(file, data);
    } catch (e) {
        console.error(e.message);
        process.exit(1);
    }
}
