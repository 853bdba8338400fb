// Drives the web build in Debian's chromium: a static server for build-web/,
// a phone-like browser, the engine's trace from the console, and taps in the
// game's layout units (640 across the screen, from its top-left corner).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// Serves `folder` on a free localhost port; resolves to { url, close }.
export function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder)) { response.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream',
                                'content-length': body.length, 'cache-control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() })));
}

// Debian's chromium, or $CHROMIUM.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch {}
  }
  throw new Error('chromium not found: apt-get install chromium, or set CHROMIUM');
}

// A phone: 1080x1920 at pixel ratio 3 (by default), with touch. `profile` is the browser's
// user-data folder, kept across launches to test a browser restart.
export async function launchPhone(profile, { width = 360, height = 640, pixelRatio = 3 } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width, height }, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true,
  });
  return context;
}

// One page of the game with its trace collected.
export class Game {
  constructor(page) {
    this.page = page;
    this.trace = [];
    this.errors = [];
    page.on('console', (message) => {
      const m = /^(\d+\.\d{3}) (\S+) ?(.*)$/.exec(message.text());
      if (m) this.trace.push({ time: Number(m[1]), event: m[2], args: m[3], at: this.trace.length });
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async open(url) {
    this.trace = [];
    await this.page.goto(url + 'index.html?trace');
    await this.page.waitForFunction(() => performance.getEntriesByName('engine-first-frame').length > 0,
                                    null, { timeout: 30000 });
  }

  // The trace lines of `event` (whose args match `args`, when given) seen so far.
  events(event, args) {
    return this.trace.filter((e) => e.event === event && (args === undefined ||
      (args instanceof RegExp ? args.test(e.args) : e.args === args)));
  }

  // Waits until the trace shows `event` (with `args`) after line `since`.
  async waitFor(event, args, { since = 0, timeout = 15000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const found = this.events(event, args).find((e) => e.at >= since);
      if (found) return found;
      if (Date.now() > end) {
        const tail = this.trace.slice(-15).map((e) => `${e.time} ${e.event} ${e.args}`).join('\n');
        throw new Error(`no '${event} ${args ?? ''}' in the trace; its last lines:\n${tail}`);
      }
      await this.page.waitForTimeout(50);
    }
  }

  mark() { return this.trace.length; }

  // Page coordinates of a point in layout units, through the letterboxed frame.
  async toPage(x, y) {
    return this.page.evaluate(([x, y]) => {
      const canvas = document.getElementById('canvas');
      const rect = canvas.getBoundingClientRect();
      const frame = Module.arguments[Module.arguments.indexOf('--frame') + 1].split('x').map(Number);
      const scale = Math.min(rect.width / frame[0], rect.height / frame[1]);
      const left = rect.left + (rect.width - frame[0] * scale) / 2;
      const top = rect.top + (rect.height - frame[1] * scale) / 2;
      const unit = frame[0] / 640;
      return { x: left + x * unit * scale, y: top + y * unit * scale };
    }, [x, y]);
  }

  async tap(x, y) {
    const at = await this.toPage(x, y);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async shot(file) { await this.page.screenshot({ path: file }); }
}
