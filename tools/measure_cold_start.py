#!/usr/bin/env python3
"""Cold start to an interactive hub, headless, as a script sees it: spawns the program on a
fresh data folder (a first launch), steps one frame at a time until the hub is the active
scene, and taps it. Prints the milliseconds from spawn until the tap is answered.
Usage: tools/measure_cold_start.py [BINARY] [RUNS]"""
import json
import subprocess
import sys
import tempfile
import time


def run(binary):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        program = subprocess.Popen([binary, "--headless", "--data-dir", data],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True, bufsize=1)

        def ask(command):
            program.stdin.write(json.dumps(command) + "\n")
            program.stdin.flush()
            return json.loads(program.stdout.readline())

        frames = 0
        while ask({"scene": 0}).get("scene") != "MainMenu" and frames < 2000:
            ask({"frames": 1})
            frames += 1
        ask({"frames": 1})
        ask({"tap": [270, 860]})
        elapsed = (time.perf_counter() - start) * 1000
        program.stdin.close()
        program.wait()
        return elapsed, frames


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/app/compendium"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    times = []
    for _ in range(runs):
        elapsed, frames = run(binary)
        times.append(elapsed)
        print(f"hub answered a tap after {elapsed:.1f} ms ({frames} frames)")
    print(f"median: {sorted(times)[len(times) // 2]:.1f} ms")


if __name__ == "__main__":
    main()
