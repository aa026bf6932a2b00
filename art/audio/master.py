"""Mastering steps of the audio render: folding a loop's tail onto its start, levelling, and measuring.

  master.py loop IN OUT SECONDS         keeps the first SECONDS and adds everything after them onto the start
  master.py level IN OUT LOUD PEAK      sets a piece's RMS, or a short sound's loudest 50 ms, to LOUD dBFS, keeping
                                        the peak under PEAK dBFS; a short sound also loses its quiet end and gets
                                        clean edges
  master.py measure WAV [SECONDS]       prints duration, peak, RMS and loudest 50 ms, and how far from silence a
                                        sound's ends are (or, given a piece's loop length, the jump at its seam
                                        beside the median and the largest step inside the piece)
"""

import sys
import wave

import numpy as np


def read(path):
    with wave.open(path, "rb") as file:
        if file.getsampwidth() != 2:
            sys.exit(f"{path}: expected 16-bit samples")
        channels, rate = file.getnchannels(), file.getframerate()
        samples = np.frombuffer(file.readframes(file.getnframes()), dtype="<i2")
    return samples.reshape(-1, channels).astype(np.float64) / 32768.0, rate


def write(path, samples, rate):
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(pcm.tobytes())


def decibels(value):
    return 20.0 * np.log10(max(value, 1e-9))


def loudest(samples, rate, window=0.05):
    """The RMS of the loudest window, over all channels."""
    power = np.mean(samples**2, axis=1)
    size = max(1, min(len(power), int(rate * window)))
    sums = np.convolve(power, np.ones(size) / size, mode="valid")
    return float(np.sqrt(np.max(sums)))


def loop(source, target, seconds):
    samples, rate = read(source)
    length = int(round(float(seconds) * rate))
    if len(samples) < length:
        samples = np.vstack([samples, np.zeros((length - len(samples), samples.shape[1]))])
    folded = samples[:length].copy()
    for start in range(length, len(samples), length):
        part = samples[start : start + length]
        folded[: len(part)] += part
    write(target, folded, rate)


def level(source, target, loud, peak):
    samples, rate = read(source)
    if len(samples) < rate * 10:
        samples = tidy(samples, rate)
        rms = loudest(samples, rate)
    else:
        rms = np.sqrt(np.mean(samples**2))
    gain = min(10 ** (float(loud) / 20) / rms, 10 ** (float(peak) / 20) / np.max(np.abs(samples)))
    write(target, samples * gain, rate)


def tidy(samples, rate):
    """Cuts a short sound after its last sample above -40 dB of its peak and fades both ends, so that neither clicks."""
    envelope = np.max(np.abs(samples), axis=1)
    audible = np.nonzero(envelope > np.max(envelope) * 10 ** (-40 / 20))[0]
    samples = samples[audible[0] : audible[-1] + 1].copy()
    fadeIn, fadeOut = min(len(samples), int(rate * 0.002)), min(len(samples) // 3, int(rate * 0.25))
    samples[:fadeIn] *= np.linspace(0.0, 1.0, fadeIn)[:, None]
    samples[len(samples) - fadeOut :] *= np.linspace(1.0, 0.0, fadeOut)[:, None] ** 2
    # A little silence around the sound, so that the encoder's ringing dies away inside the file.
    return np.vstack([np.zeros((int(rate * 0.01), samples.shape[1])), samples, np.zeros((int(rate * 0.04), samples.shape[1]))])


def measure(path, seconds=None):
    samples, rate = read(path)
    line = (
        f"{path.rsplit('/', 1)[-1].split('.')[0]}: {len(samples) / rate:.2f} s, peak {decibels(np.max(np.abs(samples))):.1f} dBFS, "
        f"RMS {decibels(np.sqrt(np.mean(samples**2))):.1f} dBFS, loudest 50 ms {decibels(loudest(samples, rate)):.1f} dBFS"
    )
    if seconds is None:
        line += f", first and last sample {abs(samples[0]).max():.4f} and {abs(samples[-1]).max():.4f}"
    else:
        steps = np.max(np.abs(np.diff(samples, axis=0)), axis=1)
        seam = np.max(np.abs(samples[0] - samples[-1]))
        line += f", seam step {seam:.4f} (median step {np.median(steps):.4f}, largest {np.max(steps):.4f})"
    print(line)


if __name__ == "__main__":
    commands = {"loop": loop, "level": level, "measure": measure}
    if len(sys.argv) < 3 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](*sys.argv[2:])
