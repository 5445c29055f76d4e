-- Every job of the people who have several in the month of a period, in calculation order.
select V.CodigoEmpresa, V.CodigoFuncContr, P.CPFFunc as InscrFederal,
  coalesce(E.InscrFederal, O.InscrFederal) as InscEmpresa, coalesce(E.NomeEmpresa, O.NomeOutEmp) as Nome,
  V.ValorSal, V.OrdemCalculo, V.CategESocial, V.IndicadorDescINSS
from PeriodoCalculo PC
join MultiploVinculo V on V.Compet = PC.Compet
join FuncPessoa P on P.CodigoFuncPessoa = V.CodigoFuncPessoa
left join VEstab E on E.CodigoEmpresa = V.CodigoEmpresa and E.CodigoEstab = 1
left join OutraEmpresa O on O.CodigoOutEmp = V.CodigoOutEmp
where PC.CodigoEmpresa = :pCodigoEmpresa and PC.CodigoPerCalculo = :pCodigoPerCalculo
order by V.OrdemCalculo
