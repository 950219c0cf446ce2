"""Reads every aim sound with Python's wave module and prints name, channels, width, rate, frames."""
import pathlib
import sys
import wave

for path in sorted(pathlib.Path(sys.argv[1]).glob("*.wav")):
    with wave.open(str(path), "rb") as sound:
        frames = sound.readframes(sound.getnframes())
        if len(frames) != sound.getnframes() * sound.getsampwidth() * sound.getnchannels():
            sys.exit(f"{path.name}: short data")
        print(path.name, sound.getnchannels(), sound.getsampwidth(), sound.getframerate(), sound.getnframes())
