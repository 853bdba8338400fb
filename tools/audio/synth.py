#!/usr/bin/env python3
"""A small additive synthesiser that writes the game's music and effects as
44.1 kHz stereo WAV files (tools/build_audio encodes them to MP3).

usage: synth.py OUT_DIR [NAME ...]

Loops are rendered circularly: everything that rings past the loop's end
(notes, reverb) is folded back onto its start, so the last sample leads
straight into the first. A 10 ms raised-cosine dip at both ends then makes
the first and last samples exactly zero, so a player that leaves a tiny gap
at the seam still does not click.
"""
import os
import sys
import wave

import numpy as np

SR = 44100
RNG = np.random.default_rng(7)

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5,
        "F#": 6, "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def hz(name):
    """'A4' -> 440.0; 'C#3', 'Bb2' ..."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((NOTE[pitch] + 12 * (octave + 1) - 69) / 12)


def t_axis(dur):
    return np.arange(int(dur * SR)) / SR


def adsr(n, a, d, s, r, total):
    """Envelope of n samples: attack a, decay d to level s, release r (s)."""
    t = np.arange(n) / SR
    env = np.where(t < a, t / max(a, 1e-4), 1.0)
    env = np.where((t >= a) & (t < a + d), 1 - (1 - s) * (t - a) / max(d, 1e-4), env)
    env = np.where(t >= a + d, s, env)
    rel_start = total - r
    env = np.where(t >= rel_start, env * np.clip((total - t) / max(r, 1e-4), 0, 1), env)
    return env


# ---------------------------------------------------------------- voices

def epiano(f, dur, bright=1.0):
    ring = dur + 1.6
    t = t_axis(ring)
    out = np.zeros_like(t)
    for n in range(1, 9):
        amp = bright ** (n - 1) / n ** 1.6
        out += amp * np.sin(2 * np.pi * f * n * t * (1 + 0.0004 * n)) * np.exp(-t * (1.2 + 0.9 * n))
    out += 0.05 * np.sin(2 * np.pi * f * 7.1 * t) * np.exp(-t * 30)   # tine
    env = np.minimum(t / 0.004, 1.0) * np.where(t > dur, np.exp(-(t - dur) * 5), 1.0)
    return out * env * 0.5


def piano(f, dur):
    ring = dur + 2.0
    t = t_axis(ring)
    out = np.zeros_like(t)
    for n in range(1, 12):
        inharm = n * np.sqrt(1 + 0.0003 * n * n)
        amp = 1 / n ** 1.25 * (1.0 if n < 6 else 0.6)
        out += amp * np.sin(2 * np.pi * f * inharm * t) * np.exp(-t * (0.7 + 0.55 * n))
    env = np.minimum(t / 0.003, 1.0) * np.where(t > dur, np.exp(-(t - dur) * 4), 1.0)
    return out * env * 0.45


def pad(f, dur, a=1.2, r=1.5, bright=0.75, voices=3):
    total = dur + r
    t = t_axis(total)
    out = np.zeros_like(t)
    for v in range(voices):
        det = 1 + (v - (voices - 1) / 2) * 0.0035
        ph = RNG.uniform(0, 2 * np.pi)
        for n in range(1, 9):
            out += (bright ** (n - 1) / n) * np.sin(2 * np.pi * f * det * n * t + ph * n)
    lfo = 1 + 0.08 * np.sin(2 * np.pi * 0.23 * t + RNG.uniform(0, 6))
    return out * adsr(len(t), a, 0.5, 0.85, r, total) * lfo * (0.16 / voices)


def bell(f, dur):
    ring = dur + 2.5
    t = t_axis(ring)
    partials = [(1.0, 1.0, 1.2), (2.76, 0.45, 2.4), (5.40, 0.22, 4.0), (8.93, 0.10, 6.0)]
    out = sum(a * np.sin(2 * np.pi * f * p * t) * np.exp(-t * d) for p, a, d in partials)
    return out * np.minimum(t / 0.002, 1.0) * 0.3


def pluck(f, dur, decay=9.0):
    ring = dur + 0.25
    t = t_axis(ring)
    out = np.zeros_like(t)
    for n in range(1, 10):
        out += (0.8 ** n / n) * np.sin(2 * np.pi * f * n * t) * np.exp(-t * decay * (0.6 + 0.25 * n))
    env = np.minimum(t / 0.002, 1.0) * np.where(t > dur, np.exp(-(t - dur) * 40), 1.0)
    return out * env * 0.5


def low_string(f, dur):
    total = dur + 0.12
    t = t_axis(total)
    out = np.zeros_like(t)
    for n in range(1, 10):
        out += (0.85 ** n / n) * np.sin(2 * np.pi * f * n * t + n)
    return out * adsr(len(t), 0.02, 0.08, 0.7, 0.1, total) * 0.3


def kick(dur=0.35):
    t = t_axis(dur)
    freq = 45 + 80 * np.exp(-t * 30)
    phase = 2 * np.pi * np.cumsum(freq) / SR
    return np.sin(phase) * np.exp(-t * 9) * np.minimum(t / 0.002, 1) * 0.9


def tick(dur=0.05, level=0.25):
    t = t_axis(dur)
    noise = RNG.standard_normal(len(t) + 16)
    # band-pass around 3-5 kHz: a short moving average minus a longer one
    noise = np.convolve(noise, np.ones(3) / 3, mode="same") - np.convolve(noise, np.ones(12) / 12, mode="same")
    noise = noise[8:8 + len(t)]
    wood = np.sin(2 * np.pi * 1800 * t) * 0.6
    return (noise + wood) * np.exp(-t * 160) * level * 0.7 * np.minimum(t / 0.0015, 1)


def drone(f, dur):
    t = t_axis(dur)
    out = np.zeros_like(t)
    for n, a in [(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]:
        out += a * np.sin(2 * np.pi * f * n * t * (1 + 0.001 * np.sin(2 * np.pi * 0.07 * t)))
    swell = 0.75 + 0.25 * np.sin(2 * np.pi * t / dur * 2 - np.pi / 2)
    return out * swell * 0.12


# ---------------------------------------------------------------- mixing

class Track:
    def __init__(self, seconds, tail=4.0):
        self.length = int(round(seconds * SR))
        self.buf = np.zeros((self.length + int(tail * SR) + SR * 4, 2))

    def add(self, start, sig, gain=1.0, pan=0.0):
        i = int(round(start * SR))
        sig = sig * gain
        left = np.cos((pan + 1) * np.pi / 4)
        right = np.sin((pan + 1) * np.pi / 4)
        end = min(i + len(sig), len(self.buf))
        self.buf[i:end, 0] += sig[:end - i] * left
        self.buf[i:end, 1] += sig[:end - i] * right

    def render(self, reverb=0.3, room=2.2, peak=0.85, loop=True):
        dry = self.buf
        wet = reverb_ir(dry, room) if reverb > 0 else 0
        mix = dry + reverb * wet
        if loop:
            out = mix[:self.length].copy()
            over = mix[self.length:]
            # fold every overflow back onto the start (circular rendering)
            for k in range(0, len(over), self.length):
                seg = over[k:k + self.length]
                out[:len(seg)] += seg
        else:
            out = mix[:self.length].copy()
        out /= max(np.max(np.abs(out)), 1e-9)
        out *= peak
        return out


def reverb_ir(sig, seconds):
    """Convolution with a decaying, stereo-decorrelated noise tail."""
    n = int(seconds * SR)
    t = np.arange(n) / SR
    out = np.zeros_like(sig)
    for ch in range(2):
        ir = RNG.standard_normal(n) * np.exp(-t * 6.9 / seconds)
        ir[: int(0.012 * SR)] = 0                      # pre-delay
        # soften the highs of the tail: a running mean over 6 samples
        ir = np.convolve(ir, np.ones(6) / 6, mode="same")
        ir /= np.sqrt(np.sum(ir ** 2))
        size = 1 << int(np.ceil(np.log2(len(sig) + n)))
        mono = np.fft.irfft(np.fft.rfft(sig[:, ch], size) * np.fft.rfft(ir, size), size)
        out[:, ch] = mono[:len(sig)]
    return out


def seam(out, ms=10):
    n = int(SR * ms / 1000)
    ramp = np.sin(np.linspace(0, np.pi / 2, n)) ** 2
    out[:n] *= ramp[:, None]
    out[-n:] *= ramp[::-1, None]
    out[0] = 0
    out[-1] = 0
    return out


def fade_ends(out, a_ms=3, r_ms=40):
    a = int(SR * a_ms / 1000)
    r = int(SR * r_ms / 1000)
    out[:a] *= np.linspace(0, 1, a)[:, None]
    out[-r:] *= (np.cos(np.linspace(0, np.pi, r)) * 0.5 + 0.5)[:, None]
    out[0] = 0
    out[-1] = 0
    return out


def write_wav(path, data):
    pcm = np.clip(data, -1, 1)
    pcm = (pcm * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def chord(names):
    return [hz(n) for n in names.split()]


# ---------------------------------------------------------------- music

def base_bgm():
    """Memo board: calm, thoughtful. 16 bars at 84 bpm, A minor / C major."""
    bpm = 84
    beat = 60 / bpm
    bar = 4 * beat
    prog = ["A2 E3 A3 C4 E4", "F2 C3 A3 C4 E4", "C3 G3 C4 E4 G4", "G2 D3 G3 B3 D4",
            "A2 E3 A3 C4 E4", "F2 C3 A3 C4 F4", "D3 A3 D4 F4 A4", "E2 B2 E3 G#3 B3"]
    melody = [  # (bar, beat, note, beats) a few music-box phrases
        (0, 2, "E5", 1), (0, 3, "D5", 1), (1, 0, "C5", 2), (1, 2, "A4", 2),
        (2, 0, "G4", 1.5), (2, 1.5, "C5", 0.5), (2, 2, "E5", 2), (3, 0, "D5", 4),
        (4, 2, "E5", 1), (4, 3, "G5", 1), (5, 0, "A5", 2), (5, 2, "F5", 2),
        (6, 0, "F5", 1), (6, 1, "E5", 1), (6, 2, "D5", 2), (7, 0, "B4", 4),
        (9, 0, "C5", 2), (9, 2, "E5", 2), (10, 0, "D5", 3), (11, 0, "B4", 4),
        (13, 0, "A4", 1), (13, 1, "C5", 1), (13, 2, "F5", 2), (14, 0, "E5", 2), (14, 2, "D5", 2), (15, 0, "E5", 2),
    ]
    tr = Track(16 * bar)
    for b in range(16):
        notes = chord(prog[b % 8])
        t0 = b * bar
        tr.add(t0, pad(notes[0] / 2 * 2, bar, a=0.8, r=1.2, bright=0.5), 0.8, 0)
        tr.add(t0, pad(notes[2], bar, a=1.0, r=1.4, bright=0.6), 0.5, -0.3)
        tr.add(t0, pad(notes[3], bar, a=1.0, r=1.4, bright=0.6), 0.45, 0.3)
        # gentle arpeggio in eighths, softer on the off-beats
        order = [0, 2, 3, 4, 2, 3, 1, 3]
        for k, idx in enumerate(order):
            g = 0.55 if k % 2 == 0 else 0.38
            tr.add(t0 + k * beat / 2, epiano(notes[idx], beat * 0.9, bright=0.55), g, -0.4 + 0.1 * idx)
    for b, bt, n, ln in melody:
        tr.add(b * bar + bt * beat, bell(hz(n), ln * beat), 0.32, 0.2)
    return seam(tr.render(reverb=0.35, room=2.6, peak=0.7))


def opening_bgm():
    """Opening: sombre and mysterious. 10 bars at 60 bpm, D minor."""
    bar = 4.0
    tr = Track(10 * bar)
    tr.add(0, drone(hz("D2"), 10 * bar + 4), 1.0, 0)
    tr.add(0, drone(hz("A2"), 10 * bar + 4), 0.5, 0)
    prog = ["D3 F3 A3", "D3 F3 A3", "Bb2 D3 F3", "Bb2 D3 F3", "G2 Bb2 D3",
            "G2 Bb2 D3", "A2 C#3 E3", "A2 C#3 E3", "D3 F3 A3", "C3 E3 G3"]
    for b, ch in enumerate(prog):
        for f in chord(ch):
            tr.add(b * bar, pad(f, bar, a=1.8, r=2.0, bright=0.55), 0.55, RNG.uniform(-0.5, 0.5))
    motif = [("A4", 0), ("D5", 1.5), ("C#5", 2.5), ("A4", 3.0),
             ("F4", 8), ("E4", 9.5), ("D4", 10.5),
             ("Bb4", 16), ("A4", 17.5), ("G4", 18.5), ("E4", 19.0),
             ("A4", 24), ("C#5", 25.5), ("E5", 26.5), ("D5", 28), ("A4", 32), ("F4", 34), ("E4", 36)]
    for n, t in motif:
        tr.add(t, piano(hz(n), 1.2), 0.55, 0.25)
        tr.add(t + 0.01, piano(hz(n) / 2, 1.2), 0.2, -0.2)
    for k in range(20):                       # a distant, slow tick
        tr.add(k * 2 + 1, tick(0.05, 0.08), 1.0, 0.6)
    return seam(tr.render(reverb=0.55, room=3.5, peak=0.7))


def serious():
    """Questioning the friends: tense and low. 16 bars at 90 bpm, C minor."""
    bpm = 90
    beat = 60 / bpm
    bar = 4 * beat
    tr = Track(16 * bar)
    roots = ["C2", "C2", "Ab1", "Ab1", "F1", "F1", "G1", "G1"]
    stabs = ["C3 Eb3 G3 D4", "C3 Eb3 G3 D4", "Ab2 C3 Eb3 G3", "Ab2 C3 Eb3 G3",
             "F2 Ab2 C3 Eb3", "F2 Ab2 D3 Eb3", "G2 B2 D3 F3", "G2 B2 D3 Ab3"]
    for b in range(16):
        t0 = b * bar
        r = hz(roots[b % 8])
        for k in range(8):
            acc = 1.0 if k in (0, 3, 6) else 0.6
            tr.add(t0 + k * beat / 2, low_string(r, beat / 2 * 0.8), 0.5 * acc, -0.1)
            tr.add(t0 + k * beat / 2, low_string(r * 2, beat / 2 * 0.6), 0.18 * acc, 0.1)
        for f in chord(stabs[b % 8]):
            tr.add(t0, pad(f, bar, a=0.6, r=1.0, bright=0.45), 0.42, RNG.uniform(-0.6, 0.6))
        for k in range(4):                    # the clock on every beat
            tr.add(t0 + k * beat, tick(0.04, 0.18 if k % 2 == 0 else 0.12), 1.0, 0.45)
        if b % 4 == 3:
            tr.add(t0 + 3 * beat, piano(hz("B4") if b % 8 == 7 else hz("D5"), beat), 0.35, 0.3)
            tr.add(t0 + 3.5 * beat, piano(hz("C5"), beat), 0.3, 0.3)
    return seam(tr.render(reverb=0.3, room=2.0, peak=0.72))


def nazotoki():
    """Deduction: driving suspense. 16 bars at 124 bpm, E minor."""
    bpm = 124
    beat = 60 / bpm
    bar = 4 * beat
    tr = Track(16 * bar)
    roots = ["E2", "E2", "C2", "C2", "A1", "A1", "B1", "B1"]
    arps = ["E4 G4 B4 E5", "E4 G4 B4 F#5", "C4 E4 G4 B4", "C4 E4 G4 C5",
            "A3 C4 E4 A4", "A3 C4 E4 G4", "B3 D#4 F#4 B4", "B3 D#4 F#4 A4"]
    for b in range(16):
        t0 = b * bar
        r = hz(roots[b % 8])
        for k in range(16):
            acc = 1.0 if k % 4 == 0 else (0.75 if k % 2 == 0 else 0.55)
            f = r * (2 if k in (6, 14) else 1)
            tr.add(t0 + k * beat / 4, pluck(f, beat / 4 * 0.7, decay=12), 0.55 * acc, -0.15)
        for k in range(4):
            tr.add(t0 + k * beat, kick(), 0.55 if k % 2 == 0 else 0.4, 0)
            tr.add(t0 + k * beat + beat / 2, tick(0.06, 0.2), 1.0, 0.35)
        notes = chord(arps[b % 8])
        pattern = [0, 1, 2, 3, 2, 1, 2, 3]
        if b >= 8:
            pattern = [0, 2, 1, 3, 2, 3, 1, 3]
        for k, idx in enumerate(pattern):
            tr.add(t0 + k * beat / 2, pluck(notes[idx], beat / 2 * 0.5, decay=7), 0.33, 0.35)
        tr.add(t0, pad(notes[0] / 2, bar, a=0.4, r=0.6, bright=0.55), 0.5, -0.3)
        tr.add(t0, pad(notes[2] / 2, bar, a=0.4, r=0.6, bright=0.55), 0.4, 0.3)
        if b % 8 in (6, 7):                   # rising pressure into the turn
            for k in range(8):
                tr.add(t0 + k * beat / 2, tick(0.03, 0.1 + 0.02 * k), 1.0, -0.4)
    return seam(tr.render(reverb=0.22, room=1.6, peak=0.75))


def sad_parts(bars=12, bpm=66):
    beat = 60 / bpm
    bar = 4 * beat
    prog = ["A2 E3 A3 C4", "F2 C3 F3 A3", "C3 G3 C4 E4", "G2 D3 G3 B3",
            "D3 A3 D4 F4", "A2 E3 A3 C4", "F2 C3 A3 C4", "E2 B2 E3 G#3",
            "A2 E3 A3 C4", "F2 C3 F3 A3", "D3 A3 D4 F4", "E2 B2 E3 G#3"]
    melody = [(0, 0, "E5", 3), (0, 3, "D5", 1), (1, 0, "C5", 2), (1, 2, "A4", 2),
              (2, 0, "G4", 2), (2, 2, "E5", 2), (3, 0, "D5", 4),
              (4, 0, "F5", 2), (4, 2, "E5", 1), (4, 3, "D5", 1), (5, 0, "C5", 3), (5, 3, "B4", 1),
              (6, 0, "A4", 2), (6, 2, "C5", 2), (7, 0, "B4", 4),
              (8, 0, "C5", 2), (8, 2, "E5", 2), (9, 0, "A5", 3), (9, 3, "G5", 1),
              (10, 0, "F5", 2), (10, 2, "D5", 2), (11, 0, "E5", 2), (11, 2, "B4", 2)]
    return beat, bar, prog[:bars], melody


def sad_track(seconds=None, melody_gain=0.5):
    beat, bar, prog, melody = sad_parts()
    length = seconds if seconds else len(prog) * bar
    tr = Track(length)
    bars = int(np.ceil(length / bar))
    for b in range(bars):
        notes = chord(prog[b % len(prog)])
        t0 = b * bar
        for f in notes[1:]:
            tr.add(t0, pad(f, bar, a=1.5, r=1.8, bright=0.5), 0.45, RNG.uniform(-0.5, 0.5))
        tr.add(t0, piano(notes[0], bar * 0.9), 0.45, -0.2)
        for k, idx in enumerate([1, 2, 3, 2]):
            tr.add(t0 + k * beat, piano(notes[idx], beat * 0.9), 0.22, -0.1 + 0.1 * idx)
    for b, bt, n, ln in melody:
        t = b * bar + bt * beat
        if t < length:
            tr.add(t, piano(hz(n), ln * beat * 0.95), melody_gain, 0.15)
    return tr


def sad():
    """Grief, slow. 12 bars at 66 bpm, A minor."""
    return seam(sad_track().render(reverb=0.45, room=3.0, peak=0.7))


def aoi_voice_and_sad(voice_wav):
    """Aoi's recorded message over a quiet version of the sad theme; the
    whole piece loops like the other music."""
    beat, bar, _, _ = sad_parts()
    length = 8 * bar                      # about 29 s
    music = sad_track(length, melody_gain=0.22).render(reverb=0.45, room=3.0, peak=0.42)
    with wave.open(voice_wav, "rb") as w:
        assert w.getframerate() == SR, "voice must be 44.1 kHz"
        v = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
        if w.getnchannels() == 2:
            v = v.reshape(-1, 2).mean(axis=1)
    v = v / max(np.max(np.abs(v)), 1e-9) * 0.8
    start = int(1.5 * SR)
    assert start + len(v) < len(music) - SR, "the message is longer than the music"
    music[start:start + len(v), 0] += v
    music[start:start + len(v), 1] += v
    music /= max(np.max(np.abs(music)), 1e-9) / 0.85
    return seam(music)


# ---------------------------------------------------------------- effects

def button_push():
    t = t_axis(0.14)
    tone = np.sin(2 * np.pi * 1250 * t) * np.exp(-t * 60) * 0.6
    tone += np.sin(2 * np.pi * 2500 * t) * np.exp(-t * 90) * 0.15
    noise = RNG.standard_normal(len(t)) * np.exp(-t * 300) * 0.25
    noise = np.convolve(noise, np.ones(4) / 4, mode="same")
    s = (tone + noise) * np.minimum(t / 0.001, 1)
    out = np.stack([s, s], axis=1)
    out = out / np.max(np.abs(out)) * 0.6
    return fade_ends(out, 1, 20)


def correct_sound():
    tr = Track(1.2, tail=0)
    tr.add(0.0, bell(hz("E6"), 0.5), 0.6, -0.1)
    tr.add(0.0, bell(hz("E5"), 0.5), 0.25, -0.1)
    tr.add(0.13, bell(hz("B6"), 0.8), 0.6, 0.1)
    tr.add(0.13, bell(hz("G#5"), 0.8), 0.25, 0.1)
    out = tr.render(reverb=0.25, room=0.9, peak=0.8, loop=False)
    return fade_ends(out, 1, 250)


def incorrect_sound():
    tr = Track(0.6, tail=0)
    for start, f in [(0.0, 150.0), (0.2, 118.0)]:
        t = t_axis(0.3)
        s = np.zeros_like(t)
        for n in range(1, 12, 2):               # soft square-ish buzz
            s += np.sin(2 * np.pi * f * n * t) / n * 0.8 ** n
        s *= adsr(len(t), 0.015, 0.05, 0.7, 0.12, 0.3)
        tr.add(start, s, 0.5, 0)
    out = tr.render(reverb=0.1, room=0.5, peak=0.55, loop=False)
    return fade_ends(out, 2, 60)


PIECES = {
    "base_bgm": base_bgm,
    "opening_bgm": opening_bgm,
    "serious": serious,
    "nazotoki": nazotoki,
    "sad": sad,
    "button_push": button_push,
    "correct_sound": correct_sound,
    "incorrect_sound": incorrect_sound,
}


def main():
    out = sys.argv[1]
    wanted = sys.argv[2:] or list(PIECES) + ["aoiVoiceAndSadBgm"]
    os.makedirs(out, exist_ok=True)
    for name in wanted:
        if name == "aoiVoiceAndSadBgm":
            data = aoi_voice_and_sad(os.path.join(out, "aoi_voice.wav"))
        else:
            data = PIECES[name]()
        write_wav(os.path.join(out, name + ".wav"), data)
        print(f"  {name}: {len(data) / SR:.2f} s")


if __name__ == "__main__":
    main()
