// Measures the web build in headless chromium as a phone and prints the
// figures: the download, page load to the first drawn frame, and frame times
// on the memo board and in a chapter (from the page's performance timeline).
// Also saves screenshots of a chapter and the chapter list.
//   node measure.mjs SAVE_FILE     (scripts/web-bench makes SAVE_FILE: a
//                                   store with the first board solved)
import { mkdtempSync, mkdirSync, readFileSync, rmSync, statSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launchPhone, Game } from './page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.join(root, 'build-web');
const shots = process.env.VELMORA_WEB_SHOTS || path.join(root, 'build-web-test');
const seed = readFileSync(process.argv[2], 'utf8');
mkdirSync(shots, { recursive: true });
const server = await serve(web);

const NEXT_STORY = [320, 867];
const CHAPTER_LIST = [560, 86];

// Frame intervals over `seconds`, from requestAnimationFrame's timestamps,
// and the long animation frames the browser recorded meanwhile.
async function frameTimes(page, seconds) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    const stamps = [];
    const long = [];
    let observer = null;
    try {
      observer = new PerformanceObserver((list) => long.push(...list.getEntries().map((e) => e.duration)));
      observer.observe({ type: 'long-animation-frame' });
    } catch {}
    const end = performance.now() + seconds * 1000;
    function step(t) {
      stamps.push(t);
      if (t < end) requestAnimationFrame(step);
      else {
        if (observer) observer.disconnect();
        const gaps = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
        const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
        resolve({ fps: 1000 / mean, median: gaps[gaps.length >> 1], p95: gaps[Math.floor(gaps.length * 0.95)],
                  worst: gaps[gaps.length - 1], over20ms: gaps.filter((g) => g > 20).length, frames: gaps.length,
                  longFrames: long.length });
      }
    }
    requestAnimationFrame(step);
  }), seconds);
}

const f = (n) => n.toFixed(1);
const files = readdirSync(web).filter((n) => statSync(path.join(web, n)).isFile());
const total = files.reduce((sum, n) => sum + statSync(path.join(web, n)).size, 0);
console.log(`download: ${(total / 1e6).toFixed(2)} MB (${files.map((n) =>
  `${n} ${(statSync(path.join(web, n)).size / 1e6).toFixed(2)}`).join(', ')})`);

// Page load to the first frame, each time in a fresh browser (nothing cached).
const firsts = [];
for (let i = 0; i < 5; i++) {
  const profile = mkdtempSync(path.join(tmpdir(), 'velmora-measure-'));
  const context = await launchPhone(profile);
  const game = new Game(context.pages()[0] || await context.newPage());
  await game.open(server.url);
  firsts.push(await game.page.evaluate(() => performance.getEntriesByName('engine-first-frame')[0].startTime));
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
firsts.sort((a, b) => a - b);
console.log(`page load to first frame: median ${f(firsts[2])} ms, worst ${f(firsts[4])} ms (5 cold loads)`);

// Frame times: the memo board, then chapter 1, from a store with the first
// board solved; at the phone's pixel ratio 3 (a 1080x1920 frame) and, to show
// what headless chromium's software WebGL costs, at 1 (360x640).
async function playAt(pixelRatio) {
  const profile = mkdtempSync(path.join(tmpdir(), 'velmora-measure-'));
  const context = await launchPhone(profile, { pixelRatio });
  const game = new Game(context.pages()[0] || await context.newPage());
  await game.open(server.url);
  await game.page.evaluate((seed) => new Promise((resolve) => {
    Module.FS.writeFile('/save/settings.txt', seed);
    Module.FS.syncfs(false, resolve);
  }), seed);
  await game.page.reload();
  game.trace = [];
  await game.waitFor('scene-run', 'SelectScene');
  await game.page.waitForTimeout(1500);
  const board = await frameTimes(game.page, 5);
  report(`memo board at pixel ratio ${pixelRatio}`, board);

  let since = game.mark();
  await game.tap(...CHAPTER_LIST);
  await game.waitFor('scene-push', undefined, { since });
  await game.page.waitForTimeout(1000);
  if (pixelRatio === 3) await game.shot(path.join(shots, 'chapter-list.png'));
  since = game.mark();
  await game.page.goBack({ waitUntil: 'commit' }).catch(() => {});
  await game.waitFor('scene-pop', undefined, { since });
  await game.page.waitForTimeout(500);

  since = game.mark();
  await game.tap(...NEXT_STORY);
  await game.waitFor('label-run', undefined, { since, timeout: 20000 });
  await game.page.waitForTimeout(1500);
  if (pixelRatio === 3) await game.shot(path.join(shots, 'chapter.png'));
  const chapter = await frameTimes(game.page, 5);
  report(`chapter 1 at pixel ratio ${pixelRatio}`, chapter);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}

function report(what, t) {
  console.log(`${what}: ${f(t.fps)} fps; frame interval median ${f(t.median)} ms, p95 ${f(t.p95)} ms, ` +
              `worst ${f(t.worst)} ms; ${t.over20ms} of ${t.frames} over 20 ms; ${t.longFrames} long animation frames`);
}

await playAt(3);
await playAt(1);
server.close();
