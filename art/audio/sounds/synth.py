"""The recipes of the synthesised sound effects, written as mono 44.1 kHz WAV files.

  synth.py FOLDER   writes one NAME.wav into FOLDER for every recipe below

Each recipe builds its sound from a few plain parts: tones that glide in pitch, bell partials and filtered noise, each
under its own envelope. The noise comes from a fixed seed, so every render gives the same files.
"""

import sys
import wave

import numpy as np

RATE = 44100
noise = np.random.default_rng(2026)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def decay(seconds, halfLife, attack=0.002):
    t = times(seconds)
    return np.minimum(t / attack, 1.0) * 0.5 ** (t / halfLife)


def glide(seconds, start, end, halfLife, attack=0.002, partials=((1, 1.0),)):
    """A tone whose pitch slides exponentially from start to end Hz, with the given partials (ratio, weight)."""
    t = times(seconds)
    frequency = start * (end / start) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    tone = sum(weight * np.sin(ratio * phase) for ratio, weight in partials)
    return tone * decay(seconds, halfLife, attack)


def bell(seconds, frequency, halfLife):
    """A small struck bell: a few inharmonic partials, the high ones dying first."""
    t = times(seconds)
    tone = np.zeros_like(t)
    for ratio, weight, speed in ((1.0, 1.0, 1.0), (2.76, 0.45, 2.2), (5.4, 0.22, 3.5), (8.93, 0.1, 5.0)):
        tone += weight * np.sin(2 * np.pi * frequency * ratio * t) * 0.5 ** (t * speed / halfLife)
    return tone * np.minimum(t / 0.001, 1.0)


def hiss(seconds, low, high, halfLife, attack=0.002):
    """Noise kept between low and high Hz, under a decaying envelope."""
    count = int(seconds * RATE)
    spectrum = np.fft.rfft(noise.standard_normal(count))
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    spectrum[(frequencies < low) | (frequencies > high)] = 0
    band = np.fft.irfft(spectrum, count)
    return band / np.max(np.abs(band)) * decay(seconds, halfLife, attack)


def swell(seconds, low, high, rise):
    """Noise that grows over rise seconds and then stops softly: a breath drawn backwards."""
    t = times(seconds)
    envelope = np.where(t < rise, (t / rise) ** 2, np.maximum(0.0, 1 - (t - rise) / (seconds - rise)) ** 3)
    return hiss(seconds, low, high, 1e9) * envelope


def at(seconds, *parts):
    """Mixes (offset in seconds, part) pairs into one sound of the given length."""
    sound = np.zeros(int(seconds * RATE))
    for offset, part in parts:
        start = int(offset * RATE)
        end = min(len(sound), start + len(part))
        sound[start:end] += part[: end - start]
    return sound


def lowpass(sound, cutoff):
    spectrum = np.fft.rfft(sound)
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE)
    spectrum *= 1 / np.sqrt(1 + (frequencies / cutoff) ** 4)
    return np.fft.irfft(spectrum, len(sound))


WOOD = ((1, 1.0), (2.0, 0.25), (3.9, 0.08))

RECIPES = {
    # A group of pieces pops: a hollow wooden knock that drops in pitch, with a little tick on top.
    "sound_break_blocks_1": lambda: at(
        0.25, (0, glide(0.25, 820, 470, 0.035, partials=WOOD)), (0, 0.25 * hiss(0.02, 2500, 6000, 0.003))
    ),
    # The other kind of burst: two brighter pops close together, the second a fifth higher.
    "sound_break_blocks_2": lambda: at(
        0.3,
        (0, glide(0.22, 1050, 700, 0.03, partials=WOOD)),
        (0.055, 0.8 * glide(0.22, 1575, 1050, 0.03, partials=WOOD)),
        (0, 0.2 * hiss(0.02, 3000, 7000, 0.003)),
    ),
    # Pieces vanish in a puff: soft breathy noise over a low, falling hum.
    "sound_break_blocks_poof": lambda: lowpass(
        at(0.45, (0, hiss(0.45, 300, 2600, 0.07, attack=0.02)), (0, 0.35 * glide(0.45, 190, 90, 0.08, attack=0.01))),
        2000,
    ),
    # A move is taken back: air drawn in, and a soft tone that slides down into place.
    "sound_undo_move": lambda: at(
        0.42,
        (0, 0.35 * swell(0.26, 500, 3500, 0.2)),
        (0.16, glide(0.26, 880, 520, 0.06, attack=0.01, partials=((1, 1.0), (2, 0.15)))),
    ),
    # A button goes down: a short, soft tap on wood.
    "sound_menu_down": lambda: at(
        0.09, (0, glide(0.09, 1400, 1150, 0.008, partials=WOOD)), (0, 0.7 * glide(0.09, 520, 480, 0.015))
    ),
    # The hammer strikes: a dull thump with the knock of a wooden mallet.
    "sound_powerup_hammer": lambda: lowpass(
        at(
            0.45,
            (0, glide(0.45, 170, 65, 0.05, attack=0.001)),
            (0, 0.5 * glide(0.2, 430, 380, 0.025, partials=WOOD)),
            (0, 0.35 * hiss(0.04, 800, 5000, 0.006)),
        ),
        3500,
    ),
    # The wand casts: bells climbing a pentatonic scale over a glittering hiss.
    "sound_powerup_wand": lambda: at(
        1.1,
        *[(0.055 * i, 0.5 * bell(0.6, 880 * 2 ** (step / 12), 0.12)) for i, step in enumerate((0, 2, 4, 7, 9, 12, 14, 16, 19))],
        (0, 0.12 * swell(0.8, 5000, 11000, 0.4)),
    ),
    # The bomb goes off: a soft, deep boom, rounded off so that it never crackles.
    "sound_powerup_bomb": lambda: lowpass(
        at(
            0.9,
            (0, hiss(0.9, 40, 900, 0.12, attack=0.004)),
            (0, 0.9 * glide(0.9, 95, 38, 0.15, attack=0.003)),
        ),
        700,
    ),
}


def save(path, sound):
    pcm = np.round(sound / np.max(np.abs(sound)) * 0.5 * 32767).astype("<i2")
    with wave.open(path, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(pcm.tobytes())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for name, recipe in RECIPES.items():
        save(f"{sys.argv[1]}/{name}.wav", recipe())
