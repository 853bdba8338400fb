// The web build played in Debian's chromium as on a phone: 1080x1920 at pixel
// ratio 3 with touch. Run by scripts/test (after scripts/web --build); the
// screenshots land in $VELMORA_WEB_SHOTS (default build-web-test/).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launchPhone, Game } from './page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const shots = process.env.VELMORA_WEB_SHOTS || path.join(root, 'build-web-test');
const profile = mkdtempSync(path.join(tmpdir(), 'velmora-chromium-'));
let server;

// Places in layout units (640 across), as the screens lay them out.
const SKIP = [570, 49];
const MEMO_1 = [125, 258];
const SOLVE = [185, 852];
const ANSWER_BOX = [320, 569];
const POPUP_BUTTON = [320, 729];  // OK, and CLOSE on the result popup

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(path.join(root, 'build-web'));
});
after(() => {
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

const saved = (game) => game.page.evaluate(() => {
  try { return Module.FS.readFile('/save/settings.txt', { encoding: 'utf8' }); } catch { return ''; }
});

test('a first game: opening, board, riddle 1 typed on the page keyboard, back key, turning the phone', async () => {
  const context = await launchPhone(profile);
  try {
    const game = new Game(context.pages()[0] || await context.newPage());
    await game.open(server.url);
    await game.waitFor('scene-run', 'StoryOpenScene');
    await game.waitFor('music-play', 'opening_bgm.mp3');
    await game.page.waitForTimeout(1200);
    await game.shot(path.join(shots, 'opening.png'));
    // The canvas is the page in device pixels.
    assert.deepEqual(await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [1080, 1920]);
    // No sound before the player's first touch, and the opening did not wait for it.
    assert.equal(game.events('audio-start').length, 0);
    // A page that starts in view never went to the background.
    assert.equal(game.events('background').length, 0);

    let since = game.mark();
    await game.tap(...SKIP);
    await game.waitFor('audio-start', undefined, { since });
    assert.equal(await game.page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    await game.waitFor('scene-replace', 'SelectScene', { since });
    assert.equal(game.events('music-stop').filter((e) => e.at >= since).length, 0, 'the music plays on');
    await game.page.waitForTimeout(800);
    await game.shot(path.join(shots, 'board.png'));

    // One tap is one touch: no second press made up from mouse events.
    since = game.mark();
    await game.tap(...MEMO_1);
    await game.waitFor('scene-push', 'QuizScene', { since });
    await game.page.waitForTimeout(600);
    assert.equal(game.events('effect', 'button_push.mp3').filter((e) => e.at >= since).length, 1);
    assert.equal(game.events('scene-push').filter((e) => e.at >= since).length, 1);
    await game.shot(path.join(shots, 'riddle.png'));

    since = game.mark();
    await game.tap(...SOLVE);
    await game.waitFor('popup-open', undefined, { since });
    await game.page.waitForTimeout(400);
    // The page's input already lies over the box, so the tap lands on it
    // (phones that raise their keyboard only for a tap on the element).
    const over = await game.page.evaluate(([x, y]) => document.elementFromPoint(x, y).id,
                                          Object.values(await game.toPage(...ANSWER_BOX)));
    assert.equal(over, 'engine-input');
    await game.tap(...ANSWER_BOX);
    await game.page.waitForFunction(() => document.activeElement && document.activeElement.id === 'engine-input');
    const input = await game.page.evaluate(() => {
      const e = document.activeElement;
      return ['autocapitalize', 'autocorrect', 'autocomplete', 'spellcheck'].map((a) => e.getAttribute(a));
    });
    assert.deepEqual(input, ['off', 'off', 'off', 'false']);
    // A slip corrected with Backspace, and a letter put in where it was
    // missed: the box follows the page input's text and caret.
    await game.page.keyboard.type('WACJ');
    await game.page.keyboard.press('Backspace');
    await game.page.keyboard.type('H');
    await game.page.keyboard.press('ArrowLeft');
    await game.page.keyboard.press('ArrowLeft');
    await game.page.keyboard.type('T');
    await game.page.waitForTimeout(300);
    await game.shot(path.join(shots, 'riddle-typing.png'));
    since = game.mark();
    await game.tap(...POPUP_BUTTON);
    await game.waitFor('store-set', 'quizSolved0 true', { since });
    await game.waitFor('effect', 'correct_sound.mp3', { since });
    await game.waitFor('popup-open', undefined, { since });
    await game.page.waitForTimeout(400);
    await game.shot(path.join(shots, 'riddle-correct.png'));
    // The typed text went nowhere else, and the page's input is gone with the box.
    assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('engine-input')).display), 'none');

    since = game.mark();
    await game.tap(...POPUP_BUTTON);
    await game.waitFor('popup-close', undefined, { since });

    // The browser's back button is the device's back key, and the page stays.
    const url = game.page.url();
    since = game.mark();
    await game.page.goBack({ waitUntil: 'commit' }).catch(() => {});
    await game.waitFor('scene-pop', 'SelectScene', { since });
    assert.equal(game.page.url(), url);
    assert.equal(await game.page.evaluate(() => typeof Module), 'object', 'still the same page');

    // Turned to landscape: the same frame, letterboxed, and taps still land.
    await game.page.setViewportSize({ width: 640, height: 360 });
    await game.page.waitForFunction(() => Module.canvas.width === 1920 && Module.canvas.height === 1080);
    await game.page.waitForTimeout(500);
    await game.shot(path.join(shots, 'board-landscape.png'));
    since = game.mark();
    await game.tap(...MEMO_1);
    await game.waitFor('scene-push', 'QuizScene', { since });
    await game.page.setViewportSize({ width: 360, height: 640 });
    await game.page.waitForFunction(() => Module.canvas.width === 1080);

    await game.page.waitForFunction(() => !Module.FS.analyzePath('/save/settings.txt').error);
    assert.match(await saved(game), /^quizSolved0 bool true$/m);
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

test('progress lasts across a reload and a browser restart', async () => {
  for (const round of ['reload', 'restart']) {
    const context = await launchPhone(profile);
    try {
      const game = new Game(context.pages()[0] || await context.newPage());
      await game.open(server.url);
      if (round === 'reload') {
        await game.page.reload();
        game.trace = [];
        await game.page.waitForFunction(() => performance.getEntriesByName('engine-first-frame').length > 0);
      }
      // Not a first launch: straight to the board, riddle 1 solved, and a
      // last good copy kept beside the save.
      await game.waitFor('scene-run', 'SelectScene');
      assert.equal(game.events('scene-run', 'StoryOpenScene').length, 0);
      const save = await saved(game);
      assert.match(save, /^quizSolved0 bool true$/m, round);
      assert.match(save, /^end \d+ [0-9a-f]{8}$/m);
      assert.ok(await game.page.evaluate(() => Module.FS.readdir('/save').includes('settings.txt.bak')));
      if (round === 'restart') {
        await game.page.waitForTimeout(800);
        await game.shot(path.join(shots, 'board-after-restart.png'));
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  }
});
