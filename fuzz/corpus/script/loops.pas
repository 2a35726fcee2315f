const N = 10; S = 'a'#13#10'b''c';
var x: double; s: string; c: char; b: byte; w: word; v: variant;
begin
  x := 0; s := S;
  for b := 1 to N do x := x + b / 3 * (b mod 4) - (b shl 2) xor 5;
  c := s[1]; v := x; v := 'text';
  if (c in ['a'..'z']) and not (x < 0) or false then WriteLn(x:8:3, ' ', Length(s));
  w := Ord(c) + Round(2.5) + Trunc(-1.5);
  Write(UpperCase(Copy(s, 2, 5)), Pos('b', s), IntToHex(255, 4));
  WindowTitle := WindowTitle + ' ' + DateToStr(EncodeDate(2026, 12, 13));
end.
