#!/usr/bin/env python3
"""An RS-485 line of several Modbus RTU stations for running a panel by hand.

    rtu_line.py <baud> <station>... [--gap-bytes=N] [--seconds=S] [--log=FILE]
    station: N:peer  N:late:MS  N:exception:CODE  N:dead  N:as:M (answers as station M)
Prints "PANEL <tty>" (the panel's end of the line) and "PEER <N> <tty>" for
every peer station (start a real slave, such as qnp_modbus_peer rtu-server,
on that tty). Every byte the panel sends reaches every station; what any
station sends reaches the panel paced at the line's speed, with N byte
times of silence behind each byte. Scripted stations keep holding
registers (100 + station at register 100) and coils. The log names every
request and answer with its time. Ends after S seconds (default 900).
"""
import os, select, sys, time, tty, struct, termios

def crc16(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc

def frame(body):
    return body + struct.pack('<H', crc16(body))

def openpty_raw():
    m, s = os.openpty()
    tty.setraw(s)
    return m, s, os.ttyname(s)

baud = int(sys.argv[1])
seconds = 900
log_path = None
gap_bytes = 0.0   # silence between the bytes of an answer, in byte times
station_args = []
for a in sys.argv[2:]:
    if a.startswith('--seconds='):
        seconds = int(a.split('=')[1]); continue
    if a.startswith('--log='):
        log_path = a.split('=', 1)[1]; continue
    if a.startswith('--gap-bytes='):
        gap_bytes = float(a.split('=')[1]); continue
    station_args.append(a.split(':'))
byte_s = 10.0 / baud
gap_s = max(3.5 * byte_s, 0.00175)

pm, ps, ptty = openpty_raw()
print('PANEL', ptty, flush=True)
peers = {}     # master fd -> station
keep = [ps]
scripted = {}  # station -> (kind, arg)
for sp in station_args:
    n = int(sp[0])
    if sp[1] == 'peer':
        m, s, t = openpty_raw()
        keep.append(s)
        peers[m] = n
        print('PEER', n, t, flush=True)
    else:
        scripted[n] = (sp[1], int(sp[2]) if len(sp) > 2 else 0)
regs = {n: {100: 100 + n} for n in scripted}
coils = {n: {} for n in scripted}
log = open(log_path, 'a') if log_path else sys.stderr
def note(*a):
    log.write('%.3f %s\n' % (time.time() % 1000, ' '.join(str(x) for x in a))); log.flush()

def answer(n, req):
    """The answer body of scripted station n to a request frame (CRC checked), or None."""
    kind, arg = scripted[n]
    if kind == 'dead':
        return None
    f = req[1]
    as_id = arg if kind == 'as' else n
    if kind == 'exception':
        return bytes([as_id, f | 0x80, arg or 2])
    r, c = regs[n], coils[n]
    if f == 3 or f == 4:
        a, cnt = struct.unpack('>HH', req[2:6])
        return bytes([as_id, f, 2 * cnt]) + b''.join(struct.pack('>H', r.get(a + i, 0)) for i in range(cnt))
    if f == 1 or f == 2:
        a, cnt = struct.unpack('>HH', req[2:6])
        out = bytearray((cnt + 7) // 8)
        for i in range(cnt):
            if c.get(a + i, 0):
                out[i // 8] |= 1 << (i % 8)
        return bytes([as_id, f, len(out)]) + bytes(out)
    if f == 6:
        a, v = struct.unpack('>HH', req[2:6]); r[a] = v
        return bytes([as_id]) + req[1:6]
    if f == 5:
        a, v = struct.unpack('>HH', req[2:6]); c[a] = 1 if v == 0xFF00 else 0
        return bytes([as_id]) + req[1:6]
    if f == 16:
        a, cnt = struct.unpack('>HH', req[2:6])
        for i in range(cnt):
            r[a + i] = struct.unpack('>H', req[7 + 2 * i:9 + 2 * i])[0]
        return bytes([as_id]) + req[1:6]
    if f == 15:
        a, cnt = struct.unpack('>HH', req[2:6])
        for i in range(cnt):
            c[a + i] = (req[7 + i // 8] >> (i % 8)) & 1
        return bytes([as_id]) + req[1:6]
    return bytes([as_id, f | 0x80, 1])

pending = []        # (time due, bytes) towards the panel

def send_paced(at, data):
    # Each byte stands on the line one byte time after the line is free,
    # with gap_bytes of silence behind it; the panel gets it then.
    global line_free
    t = max(at, line_free)
    for b in data:
        t += byte_s
        pending.append((t, bytes([b])))
        t += gap_bytes * byte_s
    line_free = t
line_free = 0.0     # when the line to the panel is free again
req = bytearray(); req_last = 0.0
end = time.time() + seconds
while time.time() < end:
    now = time.time()
    timeout = 0.05
    if pending:
        timeout = max(0.0, min(timeout, min(p[0] for p in pending) - now))
    if req:
        timeout = max(0.0, min(timeout, req_last + gap_s - now))
    rl, _, _ = select.select([pm] + list(peers), [], [], timeout)
    now = time.time()
    for fd in rl:
        try:
            data = os.read(fd, 4096)
        except OSError:
            continue
        if fd == pm:
            for m in peers:
                os.write(m, data)
            req += data; req_last = now
        else:
            send_paced(now, data)
            note('peer', peers[fd], 'answers', data.hex())
    if req and now - req_last >= gap_s:
        r = bytes(req); req = bytearray()
        if len(r) >= 4 and crc16(r[:-2]) == struct.unpack('<H', r[-2:])[0]:
            n = r[0]
            note('request', r.hex())
            if n in scripted:
                body = answer(n, r)
                if body is not None:
                    kind, arg = scripted[n]
                    delay = arg / 1000.0 if kind == 'late' else 0.002
                    f = frame(body)
                    send_paced(now + delay, f)
                    note('station', n, kind, 'answers', f.hex(), 'in %.0f ms' % ((line_free - now) * 1000))
        else:
            note('noise', r.hex())
    due = [p for p in pending if p[0] <= now]
    pending = [p for p in pending if p[0] > now]
    for _, data in due:
        os.write(pm, data)
