import { test } from 'node:test';
import { playFirstVisit } from './play.mjs';

test('on a desktop, with the mouse and in Korean, the first visit plays through to a kept clear',
     { timeout: 240000 }, (t) =>
  playFirstVisit(t, { name: 'desktop-ko', viewport: { width: 1280, height: 800 }, touch: false, language: 'ko' }));
