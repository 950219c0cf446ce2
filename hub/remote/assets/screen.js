// The phone page's screen section: the remote status every 2.5 s while the tab is active, the live
// stream (length-prefixed JPEG frames, or PNG from a hub without JPEG) drawn onto a canvas and reopened
// when it breaks, always the newest frame (one decodes, at most one waits, older ones are dropped), and the input
// gestures, keys and text sent to the PC while the PC user allows control.
// The page calls VopaScreen.create(container, {toast}) once, then section.activate() / deactivate()
// when its tab is shown or left.
(function () {
  'use strict';

  const STATUS_INTERVAL_MS = 2500;
  const REOPEN_MS = 350;
  const STALE_FRAME_MS = 5000;
  const STALE_REOPEN_MS = 80;
  const MOVE_EVERY_MS = 22;
  const DRAG_DISTANCE_PX = 7;
  const MIN_FRAME_BYTES = 100;
  const MAX_FRAME_BYTES = 12000000;

  const OFF_NOTE = 'Die Bildschirmfreigabe muss zuerst im Vopa Hub auf dem PC aktiviert werden.';
  // Sharing is on, but the PC user agreed to it before this phone logged in.
  const WAITING_NOTE = 'Der PC teilt seinen Bildschirm, aber noch nicht mit diesem Gerät. ' +
    'Bitte am PC unter „Handy Web Hub“ freigeben.';

  function element(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (key === 'text') node.textContent = value;
      else if (key === 'style') node.style.cssText = value;
      else node.setAttribute(key, value);
    }
    for (const child of children || []) node.appendChild(child);
    return node;
  }

  function clamp01(value) {
    return Math.min(1, Math.max(0, value));
  }

  // Big-endian 32-bit length at the front of a byte buffer.
  function readLength(bytes, at) {
    return ((bytes[at] << 24) >>> 0) + (bytes[at + 1] << 16) + (bytes[at + 2] << 8) + bytes[at + 3];
  }

  // The image type of a frame by its first bytes.
  function imageType(bytes) {
    if (bytes[0] === 0xFF && bytes[1] === 0xD8 && bytes[2] === 0xFF) return 'image/jpeg';
    if (bytes[0] === 0x52 && bytes[1] === 0x49 && bytes[2] === 0x46 && bytes[3] === 0x46 &&
        bytes[8] === 0x57 && bytes[9] === 0x45 && bytes[10] === 0x42 && bytes[11] === 0x50) return 'image/webp';
    return 'image/png';
  }

  // Splits the stream's bytes into frames as they arrive; `onFrame` gets each complete image, and an
  // invalid length throws. Chunks are kept as they came and copied once, into the frame they belong to.
  class PacketReader {
    constructor(onFrame) {
      this.onFrame = onFrame;
      this.chunks = [];
      this.size = 0;
      this.expected = -1;
    }
    push(chunk) {
      if (chunk.length > 0) {
        this.chunks.push(chunk);
        this.size += chunk.length;
      }
      for (;;) {
        if (this.expected < 0) {
          if (this.size < 4) return;
          this.expected = readLength(this.take(4), 0);
          if (this.expected < MIN_FRAME_BYTES || this.expected > MAX_FRAME_BYTES) throw new Error('Frame ungültig');
        }
        if (this.size < this.expected) return;
        const frame = this.take(this.expected);
        this.expected = -1;
        this.onFrame(frame);
      }
    }
    // The first `count` bytes, removed from the chunks.
    take(count) {
      const out = new Uint8Array(count);
      let at = 0;
      while (at < count) {
        const first = this.chunks[0];
        const part = Math.min(first.length, count - at);
        out.set(first.subarray(0, part), at);
        at += part;
        if (part === first.length) this.chunks.shift();
        else this.chunks[0] = first.subarray(part);
      }
      this.size -= count;
      return out;
    }
  }

  function create(container, options) {
    const toast = (options && options.toast) || function () {};
    const badge = 'display:inline-block;padding:5px 10px;border-radius:999px;font-size:12px;font-weight:bold;' +
      'background:var(--panel2,#1b1e2b);border:1px solid var(--border,#2a2f45);margin:0 6px 6px 0';
    const button = 'flex:1;min-width:72px;padding:10px 6px;border:0;border-radius:10px;' +
      'background:var(--panel2,#1b1e2b);color:var(--text,#f5f6fb);font-weight:bold';

    const viewBadge = element('span', {style: badge, text: 'Bildschirm: prüfe …'});
    const controlBadge = element('span', {style: badge, text: 'Steuerung: prüfe …'});
    const monitorBadge = element('span', {style: badge, text: 'Monitor'});
    const offNote = element('div', {style: 'color:var(--muted,#9ea4b6);text-align:center;margin:38px 12px', text: OFF_NOTE});
    const canvas = element('canvas', {
      'data-role': 'live',
      style: 'display:none;width:100%;height:auto;background:#050506;touch-action:none;user-select:none;' +
        '-webkit-user-select:none;-webkit-touch-callout:none'});
    const area = element('div', {
      'data-role': 'screen-area',
      style: 'background:#050506;border:1px solid var(--border,#2a2f45);border-radius:var(--radius,14px);' +
        'min-height:180px;display:flex;align-items:center;justify-content:center;overflow:hidden;' +
        'touch-action:none;user-select:none;-webkit-user-select:none'}, [offNote, canvas]);
    const info = element('div', {
      'data-role': 'live-info',
      style: 'font-size:11px;color:var(--muted,#9ea4b6);text-align:center;margin-top:6px',
      text: 'Live-Stream wird vorbereitet …'});
    const textField = element('input', {type: 'text', placeholder: 'Text auf dem PC eingeben …',
      style: 'flex:1;padding:10px;border-radius:10px;border:1px solid var(--border,#2a2f45);' +
        'background:var(--panel2,#1b1e2b);color:var(--text,#f5f6fb)'});
    const sendButton = element('button', {class: 'primary', style: button + ';flex:0 0 auto;background:var(--accent,#8b5cf6)',
      text: 'Senden'});

    function toolButton(label, action) {
      const node = element('button', {style: button, text: label});
      node.addEventListener('click', action);
      return node;
    }
    const row = (children) => element('div', {style: 'display:flex;flex-wrap:wrap;gap:6px;margin-top:8px'}, children);
    const fullScreen = () => {
      const request = area.requestFullscreen || area.webkitRequestFullscreen;
      if (request) request.call(area);
    };
    const panel = element('div', {
      style: 'background:var(--panel,#151722);border:1px solid var(--border,#2a2f45);border-radius:15px;padding:12px'}, [
      element('div', {}, [viewBadge, controlBadge, monitorBadge]),
      area,
      row([toolButton('ESC', () => key('esc')), toolButton('⌫', () => key('backspace')),
        toolButton('ENTER', () => key('enter')), toolButton('▲ Scroll', () => send({type: 'scroll', delta: 600})),
        toolButton('▼ Scroll', () => send({type: 'scroll', delta: -600})), toolButton('⛶ Vollbild', fullScreen)]),
      row([toolButton('←', () => key('left')), toolButton('↑', () => key('up')), toolButton('↓', () => key('down')),
        toolButton('→', () => key('right')),
        toolButton('Rechtsklick', () => send({type: 'click', x: 0.5, y: 0.5, button: 'right'}))]),
      row([textField, sendButton]),
      info,
      element('div', {style: 'font-size:12px;color:var(--muted,#9ea4b6);margin-top:8px',
        text: 'Tippen = Linksklick • Ziehen = Drag & Drop/Maus bewegen • Rechtsklick über den Button. ' +
          'Die Steuerung funktioniert nur, wenn sie am PC ausdrücklich freigegeben wurde. ' +
          'UAC-/Windows-Sicherheitsbildschirme werden nicht fernbedient.'}),
    ]);
    // The heading is the page's own.
    container.appendChild(panel);

    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    let status = null;
    let active = false;
    let pollTimer = 0;
    let generation = 0;
    let streamOpen = false;
    let streamStarted = false;
    let controller = null;
    let reopenTimer = 0;
    let lastFrameAt = 0;
    // Frames: the one decoding, the newest one waiting behind it, and the counts the info line and the
    // tests read.
    let decoding = false;
    let waiting = null;
    const frames = {received: 0, decoded: 0, drawn: 0, dropped: 0, maxWaiting: 0, lastDrawn: 0};
    let drawnTimes = [];
    let lastBytes = 0;

    // Input.
    function send(body) {
      if (!status || !status.control) return Promise.resolve();
      return fetch('/api/remote/input', {method: 'POST', credentials: 'same-origin',
        headers: {'Content-Type': 'application/json'}, body: JSON.stringify(body)})
        .then((answer) => answer.ok ? null : answer.json().then((data) => toast(data.error || 'Steuerung gesperrt'),
          () => toast('Steuerung gesperrt')))
        .catch(() => toast('Steuerung gesperrt'));
    }
    function key(name) {
      return send({type: 'key', key: name});
    }
    sendButton.addEventListener('click', () => {
      if (!textField.value) return;
      const text = textField.value;
      textField.value = '';
      send({type: 'text', text});
    });

    // Gestures: positions relative to the canvas while it shows frames, else to the screen area.
    let pointer = null;
    function position(event) {
      const box = (canvas.style.display !== 'none' ? canvas : area).getBoundingClientRect();
      return {x: clamp01((event.clientX - box.left) / Math.max(1, box.width)),
        y: clamp01((event.clientY - box.top) / Math.max(1, box.height)), px: event.clientX, py: event.clientY};
    }
    area.addEventListener('contextmenu', (event) => event.preventDefault());
    area.addEventListener('pointerdown', (event) => {
      if (!status || !status.control) return;
      event.preventDefault();
      try {
        area.setPointerCapture(event.pointerId);
      } catch (error) {
        // a pointer the browser does not track (synthetic events) cannot be captured
      }
      pointer = {start: position(event), dragging: false, lastMove: 0};
    });
    area.addEventListener('pointermove', (event) => {
      if (!pointer || !status || !status.control) return;
      const now = performance.now();
      if (now - pointer.lastMove < MOVE_EVERY_MS) return;
      pointer.lastMove = now;
      const at = position(event);
      if (!pointer.dragging && Math.hypot(at.px - pointer.start.px, at.py - pointer.start.py) > DRAG_DISTANCE_PX) {
        pointer.dragging = true;
        send({type: 'down', x: pointer.start.x, y: pointer.start.y, button: 'left'});
      }
      if (pointer.dragging) send({type: 'move', x: at.x, y: at.y});
    });
    area.addEventListener('pointerup', (event) => {
      if (!pointer) return;
      const at = position(event);
      send({type: pointer.dragging ? 'up' : 'click', x: at.x, y: at.y, button: 'left'});
      pointer = null;
    });
    area.addEventListener('pointercancel', () => {
      if (pointer && pointer.dragging) send({type: 'up', x: pointer.start.x, y: pointer.start.y, button: 'left'});
      pointer = null;
    });

    // Drawing.
    function decode(bytes) {
      const blob = new Blob([bytes], {type: imageType(bytes)});
      if (window.createImageBitmap) return createImageBitmap(blob);
      return new Promise((resolve, reject) => {
        const image = new Image();
        const url = URL.createObjectURL(blob);
        image.onload = () => { URL.revokeObjectURL(url); resolve(image); };
        image.onerror = () => { URL.revokeObjectURL(url); reject(new Error('decode')); };
        image.src = url;
      });
    }
    // A frame that arrives while another decodes waits in the one place there is, replacing the one
    // that waited there: the picture is never older than the newest frame plus one decode.
    function draw(bytes, frameGeneration) {
      const frame = {bytes, frameGeneration, number: ++frames.received};
      if (decoding) {
        if (waiting) frames.dropped++;
        waiting = frame;
        frames.maxWaiting = Math.max(frames.maxWaiting, 1);
        return;
      }
      decodeAndShow(frame);
    }
    function decodeAndShow(frame) {
      decoding = true;
      const current = () => frame.frameGeneration === generation;
      (current() ? decode(frame.bytes) : Promise.resolve(null)).then((picture) => {
        if (!picture) return;
        frames.decoded++;
        if (!current()) {
          if (picture.close) picture.close();
          return;
        }
        show(picture, frame);
      }, () => {}).then(() => {
        decoding = false;
        const next = waiting;
        waiting = null;
        if (next) decodeAndShow(next);
      });
    }
    function show(picture, frame) {
      if (canvas.width !== picture.width || canvas.height !== picture.height) {
        canvas.width = picture.width;
        canvas.height = picture.height;
      }
      context.drawImage(picture, 0, 0, canvas.width, canvas.height);
      if (picture.close) picture.close();
      frames.drawn++;
      frames.lastDrawn = frame.number;
      lastBytes = frame.bytes.length;
      lastFrameAt = Date.now();
      streamStarted = true;
      canvas.style.display = 'block';
      offNote.style.display = 'none';
      // Frames drawn within the last second.
      const now = performance.now();
      drawnTimes.push(now);
      drawnTimes = drawnTimes.filter((time) => now - time < 1000);
      info.textContent = 'LIVE • ' + drawnTimes.length + ' FPS • ' + canvas.width + '×' + canvas.height + ' • ' +
        Math.max(1, Math.round(lastBytes / 1024)) + ' KB';
    }

    // The stream.
    function sharingOn() {
      return active && status && status.enabled;
    }
    function openStream() {
      if (streamOpen || !sharingOn()) return;
      clearTimeout(reopenTimer);
      const mine = ++generation;
      streamOpen = true;
      streamStarted = false;
      info.textContent = 'Live-Stream verbindet …';
      controller = window.AbortController ? new AbortController() : null;
      const reader = new PacketReader((frame) => draw(frame, mine));
      fetch('/api/remote/live.bin?format=jpeg&t=' + Date.now(), {cache: 'no-store', credentials: 'same-origin',
        signal: controller ? controller.signal : undefined})
        .then((answer) => {
          if (!answer.ok || !answer.body) throw new Error('HTTP ' + answer.status);
          const body = answer.body.getReader();
          const next = () => body.read().then(({done, value}) => {
            if (done) return;
            reader.push(value);
            if (mine === generation && sharingOn()) return next();
            body.cancel();
          });
          return next();
        })
        .catch(() => {})
        .then(() => {
          if (mine !== generation) return;
          streamOpen = false;
          if (sharingOn()) {
            info.textContent = 'Stream verbindet neu …';
            reopenTimer = setTimeout(openStream, REOPEN_MS);
          }
        });
    }
    function closeStream() {
      generation++;
      waiting = null;
      if (controller) controller.abort();
      controller = null;
      clearTimeout(reopenTimer);
      streamOpen = false;
      streamStarted = false;
      canvas.style.display = 'none';
    }

    // Status.
    function showOff(text) {
      offNote.textContent = text;
      offNote.style.display = 'block';
    }
    function pollStatus() {
      fetch('/api/remote/status', {cache: 'no-store', credentials: 'same-origin'})
        .then((answer) => {
          if (answer.status === 401) {
            location.reload();
            return null;
          }
          if (!answer.ok) throw new Error('HTTP ' + answer.status);
          return answer.json();
        })
        .then((data) => {
          if (!data || !active) return;
          status = data;
          viewBadge.textContent = 'Bildschirm: ' + (data.enabled ? 'AN' : data.waiting ? 'WARTET' : 'AUS');
          controlBadge.textContent = 'Steuerung: ' + (data.control ? 'ERLAUBT' : 'GESPERRT');
          monitorBadge.textContent = data.mode === 'all' ? 'Alle Monitore' : 'Primärer Monitor';
          if (!data.enabled) {
            closeStream();
            showOff(data.waiting ? WAITING_NOTE : OFF_NOTE);
            return;
          }
          if (!streamStarted) showOff('Live-Bildschirm wird verbunden …');
          if (streamStarted && Date.now() - lastFrameAt > STALE_FRAME_MS) {
            // A proxy may have cut the connection without telling anyone.
            closeStream();
            reopenTimer = setTimeout(openStream, STALE_REOPEN_MS);
            return;
          }
          openStream();
        })
        .catch(() => {
          if (!streamStarted) showOff('Verbindung zum PC wird wiederhergestellt …');
        });
    }

    return {
      activate() {
        if (active) return;
        active = true;
        clearInterval(pollTimer);
        setTimeout(pollStatus, 20);
        pollTimer = setInterval(pollStatus, STATUS_INTERVAL_MS);
      },
      deactivate() {
        active = false;
        clearInterval(pollTimer);
        closeStream();
      },
      // For tests: the stream's state.
      state() {
        return {streamOpen, streamStarted, generation, width: canvas.width, height: canvas.height,
          frames: Object.assign({waiting: waiting ? 1 : 0}, frames)};
      },
    };
  }

  window.VopaScreen = {create, PacketReader};
})();
