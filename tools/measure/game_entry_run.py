#!/usr/bin/env python3
"""One headless run through the hub, Water Sort and Parking Order, driven by the automation
protocol: reports the longest frame while entering each screen, peak resident memory and the
time the program takes to exit once its script ends.

    tools/measure/game_entry_run.py build/app/compendium [-v]

(-v also lists the three slowest frames after each tap.)

Frames are stepped one command at a time, so each figure is the wall time of one frame plus a
pipe round trip (a few tens of microseconds).
"""
import json
import shutil
import subprocess
import sys
import tempfile
import time


class Session:
    def __init__(self, program, data_dir):
        self.proc = subprocess.Popen(
            [program, "--headless", "--script", "-", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        """Answers (reply, seconds) for one command."""
        start = time.perf_counter()
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        return reply, time.perf_counter() - start

    def scene(self):
        return self.send({"scene": True})[0]["scene"]

    def active(self, name):
        return self.send({"find": name})[0].get("paths", [])

    def longest_frame(self, frames):
        """Steps frames one by one; answers the longest in milliseconds."""
        times = [self.send({"frames": 1})[1] * 1000.0 for _ in range(frames)]
        if "-v" in sys.argv:
            slowest = sorted(range(frames), key=lambda i: -times[i])[:3]
            print("   slowest frames:", ", ".join(f"#{i + 1} {times[i]:.1f} ms" for i in slowest))
        return max(times)

    def tap_and_watch(self, path, frames):
        """Taps an object, then steps; answers (longest frame ms, scene after)."""
        reply, tapped = self.send({"tap_object": path})
        if "error" in reply:
            raise SystemExit(f"cannot tap {path}: {reply['error']}")
        longest = max(tapped * 500.0, self.longest_frame(frames))  # a tap is two frames
        return longest, self.scene()

    def peak_rss_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
        return float("nan")

    def exit_ms(self):
        start = time.perf_counter()
        self.proc.stdin.close()
        self.proc.wait()
        return (time.perf_counter() - start) * 1000.0


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    program = args[0] if args else "build/app/compendium"
    data_dir = tempfile.mkdtemp(prefix="entry-run-")
    try:
        s = Session(program, data_dir)
        s.send({"step": 6})
        print(f"hub: scene {s.scene()}")
        longest, scene = s.tap_and_watch("Canvas/Modes/WaterSortCard", 180)
        print(f"hub -> Water Sort: longest frame {longest:.1f} ms, now in {scene}")
        if s.active("GdprPanel"):
            s.tap_and_watch("Canvas/GdprPanel/Card/AcceptButton", 30)
        longest, scene = s.tap_and_watch("Canvas/LevelPanel/Viewport/Content/Level1", 180)
        print(f"Water Sort menu -> level 1: longest frame {longest:.1f} ms, now in {scene}")
        for _ in range(5):
            if s.scene() == "MainMenu":
                break
            if s.active("LevelPanel"):
                s.tap_and_watch("Canvas/LevelPanel/Header/CloseButton", 30)
            buttons = s.active("HubButton") or s.active("HomeButton")
            if buttons:
                s.tap_and_watch(buttons[0], 120)
            else:
                s.send({"key": "back"})
                s.send({"step": 1})
        longest, scene = s.tap_and_watch("Canvas/Modes/ParkingOrderCard", 180)
        print(f"hub -> Parking Order: longest frame {longest:.1f} ms, now in {scene}")
        print(f"peak resident memory: {s.peak_rss_mb():.1f} MB")
        print(f"exit after the script ends: {s.exit_ms():.1f} ms")
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
