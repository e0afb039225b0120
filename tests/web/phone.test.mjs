import { test } from 'node:test';
import { playFirstVisit } from './play.mjs';

test('on a phone, by touch, the first visit plays through to a kept clear', { timeout: 240000 }, (t) =>
  playFirstVisit(t, {
    name: 'phone',
    viewport: { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    touch: true,
  }));
