#!/usr/bin/env python3
"""Checks what a player would have heard: a recording of the app's output against its log of the
sounds it started. Record with SDL's disk driver and the sound log on, for instance:

  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw KQ_AUDIO_LOG=1 \
    build/debug/app/kivoquest --server URL --headless --script assets/demo.script > app.log 2>&1
  tools/sounds/check_recording.py out.raw app.log build/debug/sounds

It reports the peak and any clipped samples, the sounds started where the recording is silent,
sound where nothing was started, and the largest steps between samples (clicks)."""
import re, struct, sys, wave, math
rec, log, sounds = sys.argv[1], sys.argv[2], sys.argv[3]
raw = open(rec, 'rb').read()
n = len(raw) // 4
st = struct.unpack('<%dh' % (2 * n), raw[:4 * n])
R = 44100
mono = [max(abs(st[2*i]), abs(st[2*i+1])) for i in range(n)]
clipped = sum(1 for v in mono if v >= 32767)
peak = max(mono)
events = []
for line in open(log):
    m = re.search(r'audio: ([0-9.]+) s play "([^"]+)" volume ([0-9.]+)( \(held\))?', line)
    if m: events.append((float(m.group(1)), m.group(2), float(m.group(3)), bool(m.group(4))))
length = {}
for _, name, _, _ in events:
    if name not in length:
        w = wave.open('%s/%s.wav' % (sounds, name)); length[name] = w.getnframes() / w.getframerate()
def rms(a, b):
    a, b = max(0, int(a * R)), min(n, int(b * R))
    if b <= a: return 0
    return math.sqrt(sum(v * v for v in mono[a:b]) / (b - a))
print("recording %.1f s, peak %d (%.2f dBFS), clipped samples %d" % (n / R, peak, 20 * math.log10(max(peak, 1) / 32768), clipped))
missing = []
for t, name, vol, held in events:
    if held: continue
    e = rms(t - 0.03, t + min(0.3, length[name]) + 0.05)
    if e < 20: missing.append((t, name, vol, e))
print("events %d (held %d), with no sound at their place: %d" % (len(events), sum(1 for e in events if e[3]), len(missing)))
for m in missing[:20]: print("  silent at %.3f s: %s volume %.2f rms %.1f" % m)
# Sound outside every event's span (its start to its end plus the mixer's latency).
covered = [False] * n
for t, name, vol, held in events:
    a, b = max(0, int((t - 0.05) * R)), min(n, int((t + length[name] + 0.1) * R))
    for i in range(a, b): covered[i] = True
stray = [i for i in range(n) if not covered[i] and mono[i] > 30]
print("samples above -60 dBFS outside any event: %d" % len(stray))
if stray: print("  first at %.3f s" % (stray[0] / R))
# Steps between neighbouring samples (clicks): the largest jump of the left channel.
jumps = sorted(((abs(st[2*i] - st[2*i-2]), i) for i in range(1, n)), reverse=True)[:5]
print("largest sample-to-sample steps:", ", ".join("%d at %.3f s" % (j, i / R) for j, i in jumps))
clips = [i for i in range(n) if mono[i] >= 32767]
groups = []
for i in clips:
    if not groups or i - groups[-1][-1] > R // 10: groups.append([i])
    else: groups[-1].append(i)
for g in groups:
    t = g[0] / R
    near = ["%s@%.3f v%.2f" % (e[1], e[0], e[2]) for e in events if e[0] - 0.1 < t < e[0] + length[e[1]]]
    print("clipped %d samples at %.3f s; playing: %s" % (len(g), t, ", ".join(near)))
i = jumps[0][1]
print("around the largest step:", ["%s@%.3f v%.2f" % (e[1], e[0], e[2]) for e in events if e[0] - 0.1 < i / R < e[0] + length[e[1]] + 0.1])
