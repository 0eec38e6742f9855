// What the browser test and the measurements share: the page served as any static server would, and the browser.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// Chromium draws WebGL on the processor, and asks nothing of the network but the page.
export const kBrowserArguments = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                                  '--no-first-run'];

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
                '.data': 'application/octet-stream'};

export function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep)) return response.writeHead(403).end();
    fs.readFile(file, (error, bytes) => {
      if (error) return response.writeHead(404).end();
      response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-store'});
      response.end(bytes);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function findBrowser() {
  if (process.env.DUSTWELL_CHROMIUM) return process.env.DUSTWELL_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium-headless-shell');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium-headless-shell is not on PATH; set DUSTWELL_CHROMIUM');
}
