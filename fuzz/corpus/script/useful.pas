function Str2DP(x:single):string; // returns a single as a 2DP string
begin
 result:=FormatFloat('#0.00',x);
end;

function OKif(ok:boolean):string;
begin
 if ok then result:=' OK' else result:=' FAIL';
end;

function Power(x,y:double):double;
begin
 result:=exp(y*ln(x));
end;

var i: integer; L: TStringList; a: array[1..3] of integer;
begin
  L := TStringList.Create;
  try
    for i := 1 to 3 do begin a[i] := i * i; L.Add(IntToStr(a[i])) end;
    L.Sorted := true;
    case i of 1..2: WriteLn('low') else WriteLn(Str2DP(Power(2, 0.5)) + OKif(L.Count = 3)) end;
    Output.Add(Format('%d-%s', [L.Count, L.Text]));
  finally
    L.Free
  end;
  while i > 0 do begin Dec(i); if i = 1 then break else continue end;
  repeat Inc(i) until i >= 10;
  try raise Exception.Create('x') except on E: Exception do WriteLn(E.Message) end;
end.
